// Takes what is trivial out of a condition.
#pragma once

#include "ast/ast.h"

namespace vek {

// Folds `true`, `false` and `no_val` through the connectives, quantifiers, brackets, `is`, `always`, `let` and class
// scopes. It goes no deeper than these, and never into a labelled part.
ValueExpr simplify_condition(ValueExpr condition);

}  // namespace vek
