// The patterns of `case` and `let`.
#pragma once

#include "env/context.h"

namespace vek {

// Holds the pattern against the type, and enters the names that it binds into the innermost local scope. They are
// declared at the constructor or list pattern around them, or else at `pos`.
void check_pattern(Context& cx, Pos pos, TypeExpr type, Pattern pattern);

// The same for a literal or a name, which binds nothing and may have the expected accesses.
void check_constant_pattern(Context& cx, Pos pos, const Result& expected, Pattern pattern);

}  // namespace vek
