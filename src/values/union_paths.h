// The coercion chains through unions of unions. The types pass has entered only the single steps.
#pragma once

#include "env/context.h"

namespace vek {

// Replaces the step between a union and each of its choices, in each direction, by all paths that begin with it.
// Reports the types that can be reached in two ways, and the unions that are among their own choices.
//
// Only the union's own steps read its downward chains while its choices are completed, so they are kept here as groups
// and stored once, by `finish`: a union of many choices does not copy them all for each choice. The upward chains of a
// choice of many unions are kept as groups in the cache from one union to the next.
class UnionPaths {
 public:
  UnionPaths(Context& cx, TypeId union_id);

  void complete_step_to(TypeId choice);
  void finish();

 private:
  Context& cx_;
  TypeId union_;
  PathGroups down_;
  bool changed_ = false;
};

}  // namespace vek
