// Reading class environments, and making changed copies of them.
#pragma once

#include <cstdint>
#include <vector>

#include "ast/ast.h"
#include "support/function_ref.h"

namespace vek {

// The `basic_env` or `extend_env` inside all instantiation wrappers.
ClassEnv unwrapped(ClassEnv env);

// The wrappers of `env` around another node.
ClassEnv with_same_wrappers(ClassEnv env, ClassEnv node);

Adapts adapts_of(ClassEnv env);
WithClauses with_objects_of(ClassEnv env);
ClassEnv replace_adapts(ClassEnv env, Adapts adapts);
ClassEnv replace_with_objects(ClassEnv env, WithClauses with_objects);

// Visits the parts of the class from the first to the last.
void for_each_basic_env(ClassEnv env, FunctionRef<void(const class_env::basic_env&)> visit);

// Which kinds of entry a node of a class environment declares in any of its parts, one bit a kind. A node never
// changes, so this is found once for each node and kept in it, and a check across an `extend` skips a kind that one
// half lacks without walking the other: in `extend class end with extend class end with ... class end`, every level.
// Axioms count only with a name, since only a name meets another.
std::uint8_t declared_kinds(ClassEnv env);

template <class Id>
constexpr std::uint8_t kind_bit = std::same_as<Id, TypeId>       ? 1
                                  : std::same_as<Id, ValueId>    ? 2
                                  : std::same_as<Id, VariableId> ? 4
                                  : std::same_as<Id, ChannelId>  ? 8
                                  : std::same_as<Id, ObjectId>   ? 16
                                                                 : 32;

// Whether both halves declare entries of this kind, so that an entry of the second may meet one of the first.
template <class Id>
bool both_halves_declare(const class_env::extend_env& extend) {
  return (declared_kinds(extend.first) & declared_kinds(extend.second) & kind_bit<Id>) != 0;
}

// Visits the parts of the class that declare entries of the kind, from the first to the last, past the halves that
// declare none.
void for_each_basic_env_declaring(std::uint8_t kind, ClassEnv env,
                                  FunctionRef<void(const class_env::basic_env&)> visit);

// The entries of one kind: `declarations<TypeId>(basic)`.
template <class Id>
Declarations<Id> declarations(const class_env::basic_env& env) {
  return env.declared.of<Id>();
}

// The order in which messages and conditions take the entries of one part: objects as declared, the rest newest first.
template <class Id>
auto in_listing_order(const Declarations<Id>& entries) {
  if constexpr (std::same_as<Id, ObjectId>)
    return entries.oldest_first();
  else
    return entries.newest_first();
}

// Every entry of one kind, hidden or not: part by part, each in listing order. Embedded objects are not entered.
template <class Id>
std::vector<Id> class_entries(ClassEnv env) {
  std::vector<Id> entries;
  for_each_basic_env(env, [&](const class_env::basic_env& part) {
    for (Id entry : in_listing_order(declarations<Id>(part))) entries.push_back(entry);
  });
  return entries;
}

// The entries of one kind that may meet an entry of another half of an `extend`, as `class_entries` lists them:
// axioms only with a name.
template <class Id>
std::vector<Id> entries_that_may_meet(ClassEnv env) {
  std::vector<Id> entries;
  for_each_basic_env_declaring(kind_bit<Id>, env, [&](const class_env::basic_env& part) {
    for (Id entry : in_listing_order(declarations<Id>(part))) {
      if constexpr (std::same_as<Id, AxiomId>)
        if (!entry->name) continue;
      entries.push_back(entry);
    }
  });
  return entries;
}

// Whether the class declares this very entry, not counting its embedded objects.
template <class Id>
bool declares(ClassEnv env, Id entry) {
  bool found = false;
  for_each_basic_env(env, [&](const auto& part) { found = found || declarations<Id>(part).contains(entry); });
  return found;
}

template <class Id>
bool in_class_env(Id entry, ClassEnv env);

// The object embedded in the class that holds the entry, at any depth; null if there is none.
template <class Id>
ObjectId embedded_holder(Id entry, ClassEnv env) {
  for (ObjectId object : class_entries<ObjectId>(env))
    if (in_class_env(entry, object->outer_env)) return object;
  return nullptr;
}

// Whether the class or an object embedded in it declares this very entry.
template <class Id>
bool in_class_env(Id entry, ClassEnv env) {
  return declares(env, entry) || embedded_holder(entry, env) != nullptr;
}

}  // namespace vek
