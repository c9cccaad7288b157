// Precedences, which decide the brackets of terms that carry none of their own.
// 0 is an atom; a larger number binds more weakly.
#pragma once

#include "ast/ast.h"

namespace vek {

// The scale of value expressions, from the tightest binding to the loosest.
namespace prec {
inline constexpr int atom = 0;
inline constexpr int application = 1;     // f(x)
inline constexpr int prefix = 2;          // -e  ~e  card e
inline constexpr int disambiguation = 3;  // e : T
inline constexpr int power = 4;           // a ** b
inline constexpr int product = 5;         // a * b  a inter b
inline constexpr int sum = 6;             // a + b  a union b
inline constexpr int relation = 7;        // a = b  a isin b
inline constexpr int conjunction = 8;     // a /\ b
inline constexpr int disjunction = 9;     // a \/ b
inline constexpr int implication = 10;    // a => b
inline constexpr int assignment = 11;     // v := e  c!e
inline constexpr int sequence = 12;       // a ; b
inline constexpr int combination = 13;    // a || b  a |=| b
inline constexpr int equivalence = 14;    // a is b  e post c
inline constexpr int binder = 15;         // all x : T :- e  -\ x :- e
}  // namespace prec

int value_expr_prec(ValueExpr value);

// Of the infix use, on the scale of value expressions. What is only ever a prefix has the precedence of a prefix
// expression.
int connective_prec(LogicalConnective connective);
int op_prec(Op op);

// From 0 to 3.
int type_expr_prec(TypeExpr type);

// Whether the term can go without brackets in a place of this level.
inline bool value_prec_below(ValueExpr value, int level) { return value_expr_prec(value) < level; }
inline bool type_prec_below(TypeExpr type, int level) { return type_expr_prec(type) < level; }

// The levels of the places that messages and the pretty printer have in common.
inline constexpr int element_level = 1;                            // T-set
inline constexpr int component_level = 2;                          // T >< U
inline constexpr int domain_level = 3;                             // T -m-> R  T -> R
inline constexpr int applied_level = prec::application;            // f(x)
inline constexpr int prefix_operand_level = prec::disambiguation;  // -e  e : T
inline constexpr int assigned_level = prec::assignment;            // v := e  c!e
inline constexpr int equivalence_level = prec::equivalence;        // a is b  e post c
inline constexpr int pre_condition_level = prec::equivalence;      // pre e

}  // namespace vek
