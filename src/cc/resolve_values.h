// From checked value expressions to the occurrence form, in which each name and operator is tied to one entry.
#pragma once

#include "env/context.h"

namespace vek {

// The scope must be the one in which the expression was checked. `expected` chooses among overloaded meanings, and
// `any` lets each of them fit. What is resolved already comes back as it is. Nothing is reported.
ValueExpr cc_resolve_value_expr(Context& cx, ValueExpr expr, TypeExpr expected);

}  // namespace vek
