#include "print/precedence.h"

namespace vek {
namespace {

constexpr int prefix_prec = 2;

// Only a value that an operator names is ever written between its operands.
int infix_occ_prec(const value_expr::infix_occ& infix) {
  const std::optional<Op> op = infix.id->name.op_op();
  return op ? op_prec(*op) : 0;
}

}  // namespace

int value_expr_prec(ValueExpr value) {
  using namespace value_expr;
  if (value.is<application>()) return 1;
  if (value.is<ax_prefix, val_prefix, prefix_occ>()) return prefix_prec;
  if (value.is<disamb>()) return 3;
  if (const auto* infix = value.as<val_infix>()) return op_prec(infix->op);
  if (const auto* infix = value.as<infix_occ>()) return infix_occ_prec(*infix);
  if (const auto* infix = value.as<ax_infix>()) return connective_prec(infix->connective);
  if (value.is<assignment, output, ass_occ, output_occ>()) return 11;
  if (const auto* infix = value.as<stmt_infix>()) return infix->combinator == Combinator::sequence ? 12 : 13;
  if (value.is<equivalence, post>()) return 14;
  if (value.is<function, quantified, always, class_scope_expr, implementation_relation, implementation_expr>())
    return 15;
  if (const auto* labelled = value.as<cc_expr>()) return value_expr_prec(labelled->condition);
  return 0;
}

int connective_prec(LogicalConnective connective) {
  switch (connective) {
    case LogicalConnective::implies: return 10;
    case LogicalConnective::or_: return 9;
    case LogicalConnective::and_: return 8;
    default: return prefix_prec;
  }
}

int op_prec(Op op) {
  using enum Op;
  switch (op) {
      // clang-format off
    case eq: case neq: case eqeq: case gt: case lt: case ge: case le:
    case supset: case subset: case supseteq: case subseteq: case isin: case notisin: return 7;
    case rem: case caret: case union_: case override: case plus: case minus: return 6;
    case mult: case div: case hash: case inter: return 5;
    // clang-format on
    case exp: return 4;
    default: return prefix_prec;
  }
}

int type_expr_prec(TypeExpr type) {
  using namespace type_expr;
  if (type.is<fun, fin_map, infin_map>()) return 3;
  if (type.is<product>()) return 2;
  if (type.is<fin_set, infin_set, fin_list, infin_list, subtype>()) return 1;
  return 0;
}

}  // namespace vek
