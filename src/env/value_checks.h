// The language is recursive in one place: an array index, a comprehended access or the restriction of a subtype
// inside a type holds a value expression. These are the only calls that go down to values/, where they are defined.
#pragma once

#include "env/context.h"

namespace vek {

// Types the expression, and reports at `pos` unless it has the type and no accesses.
void check_pure_expr(Context& cx, Pos pos, TypeExpr expected, ValueExpr expr);

// Checks the value expressions inside the types of the typings, as of `[| i : {| j : Int :- j > 0 |} :- O[i] |]`.
void check_typings_values(Context& cx, List<Typing> typings);

// Enters the names of the typings into the innermost local scope, or into the current part if none is open.
void define_typings(Context& cx, List<Typing> typings);

}  // namespace vek
