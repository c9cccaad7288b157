// How operators and other symbols are written. No text has a blank at either end.
#pragma once

#include <array>
#include <string_view>

#include "ast/operators.h"
#include "ast/types.h"
#include "print/precedence.h"

namespace vek {

enum class Fixity : std::uint8_t { infix, prefix, both };

// What an operator is: how it is written, where it stands, how tightly it binds between two operands, and whether a
// run of it nests to the left (`a + b + c`) or is an error (`a = b = c`). The grammar spells the same tokens.
struct OperatorFacts {
  Op op;
  std::string_view text;
  Fixity fixity;
  int precedence;  // of the infix use; a prefix has that of a prefix expression
  bool chains;
};

namespace operator_facts {
constexpr OperatorFacts nonassoc(Op op, std::string_view text, int precedence) {
  return {op, text, Fixity::infix, precedence, false};
}
constexpr OperatorFacts left(Op op, std::string_view text, int precedence) {
  return {op, text, Fixity::infix, precedence, true};
}
constexpr OperatorFacts prefix(Op op, std::string_view text) { return {op, text, Fixity::prefix, prec::prefix, false}; }
constexpr OperatorFacts sign(Op op, std::string_view text) { return {op, text, Fixity::both, prec::sum, true}; }
}  // namespace operator_facts

// In the order of `Op`, which the assertion below holds it to.
// clang-format off
inline constexpr std::array<OperatorFacts, op_count> operator_table = [] {
  using namespace operator_facts;
  using enum Op;
  return std::array<OperatorFacts, op_count>{
      nonassoc(eq, "=", prec::relation),
      nonassoc(neq, "~=", prec::relation),
      nonassoc(eqeq, "==", prec::relation),
      nonassoc(gt, ">", prec::relation),
      nonassoc(lt, "<", prec::relation),
      nonassoc(ge, ">=", prec::relation),
      nonassoc(le, "<=", prec::relation),
      nonassoc(supset, ">>", prec::relation),
      nonassoc(subset, "<<", prec::relation),
      nonassoc(supseteq, ">>=", prec::relation),
      nonassoc(subseteq, "<<=", prec::relation),
      nonassoc(isin, "isin", prec::relation),
      nonassoc(notisin, "~isin", prec::relation),
      left(rem, "\\", prec::sum),
      left(caret, "^", prec::sum),
      left(union_, "union", prec::sum),
      left(override, "!!", prec::sum),
      left(mult, "*", prec::product),
      left(div, "/", prec::product),
      left(hash, "#", prec::product),
      left(inter, "inter", prec::product),
      nonassoc(exp, "**", prec::power),
      prefix(abs, "abs"),
      prefix(int_, "int"),
      prefix(real, "real"),
      prefix(card, "card"),
      prefix(len, "len"),
      prefix(inds, "inds"),
      prefix(elems, "elems"),
      prefix(hd, "hd"),
      prefix(tl, "tl"),
      prefix(dom, "dom"),
      prefix(rng, "rng"),
      prefix(wait, "wait"),
      sign(plus, "+"),
      sign(minus, "-")};
}();
// clang-format on

constexpr bool lists_every_operator_once() {
  for (std::size_t index = 0; index < operator_table.size(); ++index) {
    if (operator_table[index].op != static_cast<Op>(index) || operator_table[index].text.empty()) return false;
    for (std::size_t other = 0; other < index; ++other)
      if (operator_table[other].text == operator_table[index].text) return false;
  }
  return true;
}
static_assert(lists_every_operator_once(), "the operator table lists every operator once, in the order of Op");

constexpr const OperatorFacts& facts_of(Op op) { return operator_table[static_cast<std::size_t>(op)]; }

std::string_view op_text(Op op);
std::string_view connective_text(LogicalConnective connective);
std::string_view combinator_text(Combinator combinator);
std::string_view quantifier_text(Quantifier quantifier);
std::string_view access_mode_text(AccessMode mode);
std::string_view arrow_text(FunctionArrow arrow);

}  // namespace vek
