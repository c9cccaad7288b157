/*
 * Ranks a term by its outermost construct, so that a caller can compare the rank with the level of
 * a place and decide on brackets. Infix forms take theirs from the operator, connective or
 * combinator; the rest depends on the kind of term alone.
 */
#include "print/precedence.h"

#include "print/operators.h"

namespace vek {
namespace {

// Only a value that an operator names is ever written between its operands.
int infix_occ_prec(const value_expr::infix_occ& infix) {
  // A name that is an identifier has no operator to rank, and counts as an atom.
  const std::optional<Op> op = infix.id->name.as_op();
  return op ? op_prec(*op) : prec::atom;
}

int combinator_prec(Combinator combinator) {
  return combinator == Combinator::sequence ? prec::sequence : prec::combination;
}

}  // namespace

int value_expr_prec(ValueExpr value) {
  using namespace value_expr;
  if (value.is<application>()) return prec::application;
  if (value.is<ax_prefix, val_prefix, prefix_occ>()) return prec::prefix;
  if (value.is<disamb>()) return prec::disambiguation;
  if (const auto* infix = value.as<val_infix>()) return op_prec(infix->op);
  if (const auto* infix = value.as<infix_occ>()) return infix_occ_prec(*infix);
  if (const auto* infix = value.as<ax_infix>()) return connective_prec(infix->connective);
  if (value.is<assignment, output, ass_occ, output_occ>()) return prec::assignment;
  if (const auto* infix = value.as<stmt_infix>()) return combinator_prec(infix->combinator);
  if (value.is<equivalence, post>()) return prec::equivalence;
  if (value.is<function, quantified, always, class_scope_expr, implementation_relation, implementation_expr>())
    return prec::binder;
  // Labels add no binding of their own: a labelled `a + b` ranks as a sum, 6.
  if (const auto* labelled = value.as<cc_expr>()) return value_expr_prec(labelled->condition);
  return prec::atom;
}

int connective_prec(LogicalConnective connective) {
  switch (connective) {
    case LogicalConnective::implies: return prec::implication;
    case LogicalConnective::or_: return prec::disjunction;
    case LogicalConnective::and_: return prec::conjunction;
    // Negation is left, which has no infix use.
    default: return prec::prefix;
  }
}

int op_prec(Op op) { return facts_of(op).precedence; }

int type_expr_prec(TypeExpr type) {
  using namespace type_expr;
  // The comparison with a level is strict, so a map as the domain of another, 3 against
  // `domain_level` 3, needs brackets.
  if (type.is<fun, fin_map, infin_map>()) return 3;
  if (type.is<product>()) return 2;
  if (type.is<fin_set, infin_set, fin_list, infin_list, subtype>()) return 1;
  return 0;
}

}  // namespace vek
