// Shorthands for the expressions that conditions and generated axioms are made of.
#pragma once

#include <span>
#include <string_view>

#include "ast/ast.h"

namespace vek {

ValueExpr true_expr(Pos pos);
ValueExpr false_expr(Pos pos);
ValueExpr zero_expr(Pos pos);  // 0

bool is_true(ValueExpr expr);
bool is_false(ValueExpr expr);
inline bool is_no_val(ValueExpr expr) { return expr.is<value_expr::no_val>(); }

// A plain name that is not resolved to an entry.
ValueExpr name_expr(Pos pos, IdOrOp id);

ValueExpr and_expr(Pos pos, ValueExpr left, ValueExpr right);
ValueExpr implies_expr(Pos pos, ValueExpr left, ValueExpr right);

// a /\ (b /\ (c /\ last))
ValueExpr conjunction(Pos pos, std::span<const ValueExpr> parts, ValueExpr last);

// function(arguments)
ValueExpr apply_expr(Pos pos, ValueExpr function, List<ValueExpr> arguments);

// all typings :- body
ValueExpr quantified_expr(Pos pos, Quantifier quantifier, List<Typing> typings, ValueExpr body);

// binding = value, in a `let`
LetDef let_binding_def(Pos pos, Binding binding, ValueExpr value);

// id : type
Typing name_typing(Pos pos, IdOrOp id, TypeExpr type);

// The only item of a parameter or argument group, or else the product of its items.
Binding group_binding(const FormalFunctionParameter& group);
ValueExpr group_value(const ActualFunctionParameter& group);

// A part of a condition that is printed below a comment of its own. The label is copied.
ValueExpr labelled_part(std::optional<Pos> pos, std::string_view label, ValueExpr condition);

}  // namespace vek
