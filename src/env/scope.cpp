/*
 * Moves a pass through the halves of an `extend` and records declarations where it stands. Nodes
 * are replaced, not changed in place, so a new declaration reaches the enclosing class only when
 * path_up rebuilds the parent around the current half. Each step down must therefore be matched by
 * a path_up.
 */
#include "env/scope.h"

namespace vek {

using class_env::extend_env;

namespace {

// The step's `extend`, with `half` as the half that the step leads to.
ClassEnv updated_parent(const PathStep& step, ClassEnv half) {
  extend_env extend = unwrapped(step.parent).get<extend_env>();
  ClassEnv& current = step.in_extension ? extend.second : extend.first;
  // Nothing was declared below, so the parent keeps its identity.
  if (current.same_node(half)) return step.parent;
  current = half;
  return with_same_wrappers(step.parent, extend);
}

}  // namespace

void Scope::declare_value(ValueId value) {
  if (locals.empty())
    declare(value);
  else
    locals = locals.tail().prepended(locals.front().prepended(value));
}

void Scope::begin_extend() {
  const WithClauses with_objects = with_objects_of(node);
  node = with_same_wrappers(node, extend_env{unwrapped(node), empty_basic_env(with_objects), with_objects, {}});
}

void Scope::path_down_left() {
  path = path.prepended({node, false});
  node = unwrapped(node).get<extend_env>().first;
}

// Going up first puts the finished first half into the parent, where searches from the second half
// find it.
void Scope::path_left_to_right() {
  path_up();
  path = path.prepended({node, true});
  node = unwrapped(node).get<extend_env>().second;
}

void Scope::path_up() {
  node = updated_parent(path.front(), node);
  path = path.tail();
}

ClassEnv Scope::other_half(const PathStep& step) {
  const auto& extend = unwrapped(step.parent).get<extend_env>();
  return step.in_extension ? extend.first : extend.second;
}

}  // namespace vek
