#include "cc/simplify.h"

#include "ast/generic.h"
#include "cc/expr_builders.h"

// A simplified condition is its own simplification, so no part is ever visited twice.

namespace vek {

using namespace value_expr;

namespace {

ValueExpr negation(Pos pos, ValueExpr operand) {
  if (is_true(operand)) return false_expr(pos);
  if (is_false(operand)) return true_expr(pos);
  return ax_prefix{pos, LogicalConnective::not_, operand};
}

ValueExpr simplify_or(Pos pos, ValueExpr left, ValueExpr right) {
  if (is_true(left)) return true_expr(pos);
  if (is_false(left)) return right;
  if (is_no_val(left)) return left;
  if (is_true(right)) return true_expr(pos);
  if (is_false(right)) return left;
  if (is_no_val(right)) return right;
  return ax_infix{pos, left, LogicalConnective::or_, right};
}

ValueExpr simplify_and(Pos pos, ValueExpr left, ValueExpr right) {
  if (is_true(left) || is_no_val(left)) return right;
  if (is_false(left) || is_false(right)) return false_expr(pos);
  if (is_true(right) || is_no_val(right)) return left;
  return and_expr(pos, left, right);
}

ValueExpr simplify_implies(Pos pos, ValueExpr left, ValueExpr right) {
  if (is_true(left) || is_no_val(left)) return right;
  if (is_false(left) || is_true(right)) return true_expr(pos);
  if (is_false(right)) return negation(pos, left);
  if (is_no_val(right)) return right;
  return implies_expr(pos, left, right);
}

// Whether a side decides or drops its connective.
bool is_settled(ValueExpr side) { return is_true(side) || is_false(side) || is_no_val(side); }

// A connective whose sides stay as they were is kept, not built again: a long conjunction is simplified in place.
ValueExpr simplify_connective(ValueExpr condition, const ax_infix& infix) {
  const ValueExpr left = simplify_condition(infix.left);
  const ValueExpr right = simplify_condition(infix.right);
  if (left.same_node(infix.left) && right.same_node(infix.right) && !is_settled(left) && !is_settled(right))
    return condition;
  if (infix.connective == LogicalConnective::or_) return simplify_or(infix.pos, left, right);
  if (infix.connective == LogicalConnective::and_) return simplify_and(infix.pos, left, right);
  return simplify_implies(infix.pos, left, right);
}

// Positions count when the sides are compared, so the same text written twice stays an equivalence.
ValueExpr simplify_equivalence(const equivalence& both) {
  const ValueExpr left = simplify_condition(both.left);
  const ValueExpr right = simplify_condition(both.right);
  if (left == right) return true_expr(both.pos);
  if ((is_true(left) && is_false(right)) || (is_false(left) && is_true(right))) return false_expr(both.pos);
  if (is_no_val(left) || is_no_val(right)) return no_val{};
  return equivalence{both.pos, left, right, std::nullopt};
}

// `all x : T :- false` and `exists x : T :- true` stay, since they depend on whether T is empty.
ValueExpr simplify_quantified(const quantified& expr) {
  const ValueExpr body = simplify_condition(expr.restriction->condition);
  if (is_no_val(body)) return body;
  if (expr.quantifier == Quantifier::all && is_true(body)) return true_expr(expr.pos);
  if (expr.quantifier != Quantifier::all && is_false(body)) return false_expr(expr.pos);
  return quantified_expr(expr.pos, expr.quantifier, expr.typings, body);
}

// For `always` and class scopes, which ask nothing when their body holds.
template <class Wrapper>
ValueExpr simplify_inside(Wrapper wrapper, ValueExpr Wrapper::* body) {
  wrapper.*body = simplify_condition(wrapper.*body);
  if (is_no_val(wrapper.*body) || is_true(wrapper.*body)) return no_val{};
  return wrapper;
}

ValueExpr simplify_let(const let_expr& let) {
  const ValueExpr body = simplify_condition(let.body);
  return is_no_val(body) ? body : let_expr{let.pos, let.defs, body};
}

ValueExpr simplify_bracket(const bracket& outer) {
  const ValueExpr inner = simplify_condition(outer.value);
  if (outer.value.is<bracket>() || inner.is<no_val, bracket, let_expr>()) return inner;
  if (is_true(inner)) return true_expr(outer.pos);
  if (is_false(inner)) return false_expr(outer.pos);
  return bracket{outer.pos, inner};
}

}  // namespace

ValueExpr simplify_condition(ValueExpr condition) {
  return condition.match<ValueExpr>(
      [](const ax_prefix& prefix) { return negation(prefix.pos, simplify_condition(prefix.operand)); },
      [&](const ax_infix& infix) { return simplify_connective(condition, infix); },
      [&](const equivalence& both) { return both.pre ? condition : simplify_equivalence(both); },
      [&](const quantified& expr) { return expr.restriction ? simplify_quantified(expr) : condition; },
      [](const always& expr) { return simplify_inside(expr, &always::value); },
      [](const class_scope_expr& scope) { return simplify_inside(scope, &class_scope_expr::body); },
      [](const let_expr& let) { return simplify_let(let); },
      [](const bracket& outer) { return simplify_bracket(outer); },
      [&](const cc_expr& part) { return is_no_val(part.condition) ? part.condition : condition; },
      [&](const auto&) { return condition; });
}

}  // namespace vek
