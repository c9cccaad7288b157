// The definitions of destructors and reconstructors, from which confidence conditions take their preconditions.
#pragma once

#include "env/context.h"

namespace vek {

// A constructor, as its destructors and reconstructors see it.
struct Construction {
  ValueId constructor;
  List<ValueId> components;          // x1_, x2_, ...
  FunctionArrow arrow;               // partial if the type has other variants
  ValueId other_constant = nullptr;  // the only other variant, if that is a constant
};

List<ValueId> make_param_entries(Pos pos, List<TypeExpr> types);

// d(x_) is let c(x1_, x2_) = x_ in x2_ end pre exists y_ : P :- x_ = c(y_)
ValueDefinition make_destructor_def(const Context& cx, const Construction& construction, ValueId component);

// r(z_, x_) is let c(x1_, x2_) = x_ in c(x1_, z_) end, with the same precondition.
ValueDefinition make_reconstructor_def(const Context& cx, const Construction& construction, ValueId component);

}  // namespace vek
