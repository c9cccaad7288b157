// The conditions of applications: that each argument lies in the domain, and that the precondition holds.
#pragma once

#include "env/context.h"

namespace vek {

// f(a)(b), l(i) or m(k), resolved.
ValueExpr application_condition(Context& cx, const value_expr::application& application);

// The precondition of an operator's explicit definition, with its parameters bound to the operands: `m / 2` gives
// `let x = m, y = 2 in y ~= 0 end`.
ValueExpr operator_condition(Pos pos, const value_definition::expl_fun& callee, List<ValueExpr> operands);

}  // namespace vek
