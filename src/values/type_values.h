// The value expressions inside types: the restrictions of subtypes, and the indices in qualifiers and accesses.
#pragma once

#include "env/context.h"

namespace vek {

// The type may be a written or a checked one.
void check_type_expr_values(Context& cx, TypeExpr type);

void check_typing_values(Context& cx, Typing typing);
void check_typings_values(Context& cx, List<Typing> typings);

}  // namespace vek
