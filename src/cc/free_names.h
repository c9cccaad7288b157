// Whether an expression mentions a name that is not bound inside it.
#pragma once

#include <vector>

#include "ast/ast.h"

namespace vek {

// The names that a binding binds, from left to right.
std::vector<IdOrOp> bound_names(Binding binding);

// `x + (let x = 1 in x end)` mentions x freely; `let x = 1 in x end` does not. Names inside types, and the declarations
// of local and class-scope expressions, count wherever they are.
bool mentions_free_name(ValueExpr expr, const std::vector<IdOrOp>& names);

}  // namespace vek
