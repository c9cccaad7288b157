// The boxes of infix and prefix expressions. A run of one operator is one box, so that it fills its lines evenly.
#include "pp/box_rules.h"
#include "pp/texts.h"
#include "print/operators.h"
#include "print/precedence.h"
#include "support/small_vector.h"

namespace vek {
namespace {

using value_expr::ax_infix;
using value_expr::stmt_infix;
using value_expr::val_infix;

// The operands of a long chain are boxed only as the layout reaches them.
constexpr std::size_t long_chain = 16;

// The operands of a chain, held without allocating for the usual chain of a few, as `i / a`, of which a condition can
// hold millions.
using ChainOperands = SmallVector<ValueExpr, 4>;

Box chain_operand(ValueExpr operand, int level, std::size_t chain_length) {
  if (chain_length < long_chain) return box_operand(operand, level);
  const Box box = box::deferred_value{operand};
  return value_prec_below(operand, level) ? box : bracketed(box);
}

// a + b + c nests to the left. Most chains are of one operator, as `i / a`, of which a condition can hold millions.
Boxes box_op_chain(const val_infix& e) {
  const int level = op_prec(e.op);
  const auto* left = e.left.as<val_infix>();
  if (!left || left->op != e.op) return {box_operand(e.left, level + 1), box_operand(e.right, level)};
  ChainOperands right_operands{e.right};  // from the last on
  ValueExpr rest = e.left;
  for (const val_infix* link = nullptr; (link = rest.as<val_infix>()) && link->op == e.op; rest = link->left)
    right_operands.push_back(link->right);
  const std::size_t length = right_operands.size() + 1;
  Boxes operands{chain_operand(right_operands.front(), level, length)};
  for (auto operand = right_operands.begin() + 1; operand != right_operands.end(); ++operand)
    operands = operands.prepended(chain_operand(*operand, level + 1, length));
  return operands.prepended(chain_operand(rest, level + 1, length));
}

// a /\ b /\ c and a ; b ; c nest to the right. This boxes the operands of `rest`, the part after the first operator.
template <class Infix, class Operator>
Boxes box_right_chain(ValueExpr rest, Operator Infix::* field, Operator op, int level) {
  ChainOperands operands;
  for (const Infix* link = nullptr; (link = rest.as<Infix>()) && link->*field == op; rest = link->right)
    operands.push_back(link->left);
  operands.push_back(rest);
  ListBuilder<Box> boxes;
  for (const ValueExpr operand : operands) boxes.push_back(chain_operand(operand, level, operands.size()));
  return boxes.finish();
}

// A sign stands directly before its operand.
std::string_view prefix_text(Op op) { return op == Op::plus || op == Op::minus ? op_text(op) : spaced_op_text(op); }

}  // namespace

Box box_operand(ValueExpr operand, int level) {
  const Box box = box_value_expr(operand);
  return value_prec_below(operand, level) ? box : bracketed(box);
}

Box box_operation(const ax_infix& e) {
  const int level = connective_prec(e.connective);
  const Boxes others = e.connective == LogicalConnective::implies
                           ? Boxes{indent(box_operand(e.right, level + 1))}
                           : box_right_chain(e.right, &ax_infix::connective, e.connective, level + 1);
  return hv_box(others.prepended(box_operand(e.left, level)), spaced(connective_text(e.connective)));
}

Box box_operation(const val_infix& e) {
  if (facts_of(e.op).chains) return hv_box(box_op_chain(e), spaced_op_text(e.op));
  const int level = op_prec(e.op);
  return hv_box({box_operand(e.left, level), indent(box_operand(e.right, level))}, spaced_op_text(e.op));
}

// A `;` ends its operand's line; the other combinators get a line of their own.
Box box_operation(const stmt_infix& e) {
  const int level = value_expr_prec(e);
  const Box first = box_operand(e.left, level);
  const Boxes others = box_right_chain(e.right, &stmt_infix::combinator, e.combinator, level);
  const std::string_view text = combinator_text(e.combinator);
  if (e.combinator == Combinator::sequence) return hov_box(others.prepended(first), spaced(text));
  ListBuilder<Box> items;
  for (Box operand : others) items.append(Boxes{text, operand});
  return hov_box(items.finish().prepended(first), " ");
}

// Only an operator that needs no qualifier can stand between its operands.
Box box_operation(const value_expr::infix_occ& e) {
  const auto op = e.id->name.as_op();
  if (op && !effective_qualification(e.qualification, enclosing_objects(e.id)))
    return box_operation(val_infix{e.pos, e.left, *op, e.right});
  return hv_box({box_occurrence(e), argument_list("(", box_value_exprs({e.left, e.right}), ")")});
}

Box box_operation(const value_expr::ax_prefix& e) {
  return hv_box(connective_text(e.connective), {box_operand(e.operand, prefix_operand_level)}, "", "");
}

Box box_operation(const value_expr::val_prefix& e) {
  return hv_box(prefix_text(e.op), {box_operand(e.operand, prefix_operand_level)}, "", "");
}

Box box_operation(const value_expr::prefix_occ& e) {
  const auto op = e.id->name.as_op();
  const bool bare = op && !effective_qualification(e.qualification, enclosing_objects(e.id));
  return hv_box({bare ? prefix_text(*op) : box_occurrence(e), box_operand(e.operand, prefix_operand_level)});
}

}  // namespace vek
