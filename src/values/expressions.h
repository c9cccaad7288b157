// The typing of value expressions, as written or resolved, in the current scope.
#pragma once

#include "values/results.h"

namespace vek {

Results check_value_expr(Context& cx, ValueExpr expr);

// Types the expression, and keeps what `check_expected_type` keeps.
Results check_expr_against(Context& cx, Pos pos, const Result& expected, ValueExpr expr);

// For a place that offers no type to choose by, such as `let x = e`. The result is `any` unless there is exactly one
// alternative.
Result check_unique_value_expr(Context& cx, Pos pos, ValueExpr expr);

}  // namespace vek
