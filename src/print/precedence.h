// Precedences, which decide the brackets of terms that carry none of their own.
// 0 is an atom; a larger number binds more weakly.
#pragma once

#include "ast/ast.h"

namespace vek {

// From 0 to 15.
int value_expr_prec(ValueExpr value);

// Of the infix use, on the scale of value expressions. What is only ever a prefix has the 2 of a prefix expression.
int connective_prec(LogicalConnective connective);
int op_prec(Op op);

// From 0 to 3.
int type_expr_prec(TypeExpr type);

// Whether the term can go without brackets in a place of this level.
inline bool value_prec_below(ValueExpr value, int level) { return value_expr_prec(value) < level; }
inline bool type_prec_below(TypeExpr type, int level) { return type_expr_prec(type) < level; }

// The levels of the places that messages and the pretty printer have in common.
inline constexpr int element_level = 1;         // T-set
inline constexpr int component_level = 2;       // T >< U
inline constexpr int domain_level = 3;          // T -m-> R  T -> R
inline constexpr int pre_condition_level = 14;  // pre e

}  // namespace vek
