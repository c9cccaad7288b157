/*
 * Reads and copies class environments, which are trees: a basic part is a leaf, an `extend` has
 * two halves, and an instantiation wraps another environment. Field access goes through the
 * wrappers to the node inside. A change copies that node and rebuilds the wrappers around it,
 * leaving the original as it was. Walks take the first half before the second, and the filtered
 * walk uses the kinds remembered in each node to skip whole subtrees.
 */
#include "env/class_envs.h"

#include <algorithm>

namespace vek {

using namespace class_env;

namespace {

// `read` and `change` take a `basic_env` or an `extend_env`, for the fields that both have.
template <class Read>
auto read_node(ClassEnv env, const Read& read) {
  const ClassEnv node = unwrapped(env);
  return node.is<basic_env>() ? read(node.get<basic_env>()) : read(node.get<extend_env>());
}

template <class Change>
ClassEnv change_node(ClassEnv env, const Change& change) {
  // `copy` is taken by value, so `change` never touches the node that `env` still refers to.
  return read_node(env, [&](auto copy) {
    change(copy);
    return with_same_wrappers(env, copy);
  });
}

std::uint8_t kinds_of_part(const basic_env& part) {
  std::uint8_t kinds = 0;
  const auto add_if_any = [&]<class Id>(const Declarations<Id>& entries) {
    if (!entries.empty()) kinds |= kind_bit<Id>;
  };
  part.for_each_named_kind(add_if_any);
  const auto axioms = part.axioms().oldest_first();
  // Axioms are looked at one by one, since a part with only unnamed axioms must not get the bit.
  if (std::ranges::any_of(axioms, [](AxiomId axiom) { return axiom->name.has_value(); })) kinds |= kind_bit<AxiomId>;
  return kinds;
}

}  // namespace

ClassEnv unwrapped(ClassEnv env) {
  const auto* wrapper = env.as<instantiation_env>();
  // `innermost` gives the node in one step, however many wrappers there are.
  return wrapper ? wrapper->innermost : env;
}

ClassEnv with_same_wrappers(ClassEnv env, ClassEnv node) {
  const auto* wrapper = env.as<instantiation_env>();
  if (!wrapper) return node;
  instantiation_env copy = *wrapper;
  // Both links must lead to the new node. With two wrappers, each is copied, the outer one's
  // `inner` becomes the copy of the other, and both get the same `innermost`.
  copy.inner = with_same_wrappers(wrapper->inner, node);
  copy.innermost = node;
  return copy;
}

Adapts adapts_of(ClassEnv env) {
  return read_node(env, [](const auto& node) { return node.adapts; });
}

WithClauses with_objects_of(ClassEnv env) {
  return read_node(env, [](const auto& node) { return node.with_objects; });
}

ClassEnv replace_adapts(ClassEnv env, Adapts adapts) {
  return change_node(env, [&](auto& node) { node.adapts = adapts; });
}

ClassEnv replace_with_objects(ClassEnv env, WithClauses with_objects) {
  return change_node(env, [&](auto& node) { node.with_objects = with_objects; });
}

std::uint8_t declared_kinds(ClassEnv env) {
  // The top bit marks a result as found. A part with types and values has kinds 3 and keeps 0x83;
  // one that declares nothing keeps 0x80, which differs from a memo still at 0. The assertion
  // keeps the kind bits below the mark.
  constexpr std::uint8_t kinds_known = 0x80;
  static_assert(kind_bit<AxiomId> < kinds_known);
  std::uint8_t& kept = env.memo();
  if (kept & kinds_known) return kept & ~kinds_known;
  const std::uint8_t kinds =
      env.match([](const basic_env& part) { return kinds_of_part(part); },
                [](const extend_env& extend) { return declared_kinds(extend.first) | declared_kinds(extend.second); },
                [](const instantiation_env& wrapper) { return declared_kinds(wrapper.inner); });
  kept = kinds | kinds_known;
  return kinds;
}

void for_each_basic_env_declaring(std::uint8_t kind, ClassEnv env, FunctionRef<void(const basic_env&)> visit) {
  // Tested again at every level of the recursion, so a basic part is visited only if it declares
  // the kind itself. With several bits in `kind`, one match is enough.
  if (!(declared_kinds(env) & kind)) return;
  env.match([&](const basic_env& part) { visit(part); },
            [&](const extend_env& extend) {
              for_each_basic_env_declaring(kind, extend.first, visit);
              for_each_basic_env_declaring(kind, extend.second, visit);
            },
            [&](const instantiation_env& wrapper) { for_each_basic_env_declaring(kind, wrapper.inner, visit); });
}

void for_each_basic_env(ClassEnv env, FunctionRef<void(const basic_env&)> visit) {
  env.match([&](const basic_env& part) { visit(part); },
            [&](const extend_env& extend) {
              for_each_basic_env(extend.first, visit);
              for_each_basic_env(extend.second, visit);
            },
            [&](const instantiation_env& wrapper) { for_each_basic_env(wrapper.inner, visit); });
}

}  // namespace vek
