#include "objects/outside_view.h"

#include "env/class_envs.h"

namespace vek {
namespace {

// Puts the object outside all the objects around the entry so far.
template <class Entry>
void add_enclosing_object(Entry* entry, ObjectId object) {
  if (entry->enclosing_object)
    add_enclosing_object(entry->enclosing_object, object);
  else
    entry->enclosing_object = object;
}

// The entries of embedded objects have been seen from outside their own objects already, which has qualified every
// access `any` in their types; they reach the new object through theirs.
template <class Id>
void enclose(ObjectId object, const Declarations<Id>& entries) {
  RewriteOfLastType seen_from_outside;
  const auto from_outside = [&](TypeExpr type) { return instantiate_type_for_object(object, type); };
  for (Id entry : entries.oldest_first()) {
    add_enclosing_object(entry, object);
    if constexpr (requires { entry->type; }) entry->type = seen_from_outside(entry->type, from_outside);
  }
}

}  // namespace

void instantiate_env_for_object(ObjectId object) {
  for_each_basic_env(object->outer_env, [&](const class_env::basic_env& part) {
    part.for_each_named_kind([&](const auto& entries) { enclose(object, entries); });
  });
}

void instantiate_embedded_objects(ClassEnv env) {
  for (ObjectId object : class_entries<ObjectId>(env)) {
    instantiate_embedded_objects(object->outer_env);
    instantiate_env_for_object(object);
  }
}

}  // namespace vek
