// What the form of an expression shows about its type: a literal is a `Nat`, a display is finite.
#pragma once

#include "env/context.h"

namespace vek {

// The narrowest type that the resolved expression certainly has, given that it has the type `known`.
TypeExpr precise_expr_type(Context& cx, ValueExpr expr, TypeExpr known);

}  // namespace vek
