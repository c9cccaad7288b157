#include "cc/expr_builders.h"

#include <ranges>

namespace vek {

using namespace value_expr;

namespace {

// Looks at the outermost node only, so a literal inside a `bracket` node gives false.
template <class Literal>
bool is_literal(ValueExpr expr) {
  const auto* literal = expr.as<literal_expr>();
  return literal && literal->literal.is<Literal>();
}

}  // namespace

ValueExpr true_expr(Pos pos) { return literal_expr{pos, value_literal::bool_true{}}; }
ValueExpr false_expr(Pos pos) { return literal_expr{pos, value_literal::bool_false{}}; }
ValueExpr zero_expr(Pos pos) { return literal_expr{pos, value_literal::int_{intern_text("0")}}; }

bool is_true(ValueExpr expr) { return is_literal<value_literal::bool_true>(expr); }
bool is_false(ValueExpr expr) { return is_literal<value_literal::bool_false>(expr); }

ValueExpr name_expr(Pos pos, IdOrOp id) { return named_val{pos, name::name{pos, id}}; }

ValueExpr and_expr(Pos pos, ValueExpr left, ValueExpr right) {
  return ax_infix{pos, left, LogicalConnective::and_, right};
}

ValueExpr implies_expr(Pos pos, ValueExpr left, ValueExpr right) {
  return ax_infix{pos, left, LogicalConnective::implies, right};
}

ValueExpr conjunction(Pos pos, std::span<const ValueExpr> parts, ValueExpr last) {
  for (ValueExpr part : parts | std::views::reverse) last = and_expr(pos, part, last);
  return last;
}

ValueExpr apply_expr(Pos pos, ValueExpr function, List<ValueExpr> arguments) {
  return application{pos, function, {ActualFunctionParameter{pos, arguments}}};
}

ValueExpr quantified_expr(Pos pos, Quantifier quantifier, List<Typing> typings, ValueExpr body) {
  return quantified{pos, quantifier, typings, Restriction{pos, body}};
}

LetDef let_binding_def(Pos pos, Binding binding, ValueExpr value) {
  return let_def::explicit_{pos, let_binding::binding{pos, binding}, value};
}

Typing name_typing(Pos pos, IdOrOp id, TypeExpr type) { return typing::single{pos, binding::single{pos, id}, type}; }

// Only a group of exactly one item is unwrapped; an empty one becomes a product of no items.
Binding group_binding(const FormalFunctionParameter& group) {
  if (group.bindings.is_singleton()) return group.bindings.front();
  return binding::product{group.pos, group.bindings};
}

ValueExpr group_value(const ActualFunctionParameter& group) {
  if (group.arguments.is_singleton()) return group.arguments.front();
  return product{group.pos, group.arguments};
}

ValueExpr labelled_part(std::optional<Pos> pos, std::string_view label, ValueExpr condition) {
  return cc_expr{pos, keep_text(label), condition};
}

}  // namespace vek
