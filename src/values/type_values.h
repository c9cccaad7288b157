// The value expressions inside types: the restrictions of subtypes, and the indices in qualifiers and accesses.
#pragma once

#include "env/value_checks.h"

namespace vek {

// The type may be a written or a checked one.
void check_type_expr_values(Context& cx, TypeExpr type);

// `check_typings_values` is in env/value_checks.h.
void check_typing_values(Context& cx, Typing typing);

}  // namespace vek
