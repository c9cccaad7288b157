// The language is recursive in one place: an array index or a comprehended access inside a type holds a value
// expression. These are the only calls that go down to values/, where they are defined.
#pragma once

#include "env/context.h"

namespace vek {

// Types the expression, and reports at `pos` unless it has the type and no accesses.
void check_pure_expr(Context& cx, Pos pos, TypeExpr expected, ValueExpr expr);

// Enters the names of the typings into the innermost local scope, or into the current part if none is open.
void define_typings(Context& cx, List<Typing> typings);

}  // namespace vek
