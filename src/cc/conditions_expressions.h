// The conditions of map displays and of concurrent compositions.
#pragma once

#include "env/context.h"

namespace vek {

// [a +> x, b +> y, c +> z] gives `(a ~= b /\ a ~= c) /\ b ~= c`, however the values are written.
ValueExpr enum_map_condition(Pos pos, List<ValueExprPair> pairs);

// `false` below a label for each side that may write what the other one reads or writes.
ValueExpr concurrency_condition(Context& cx, Pos pos, ValueExpr first, ValueExpr second);

}  // namespace vek
