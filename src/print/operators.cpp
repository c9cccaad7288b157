/*
 * Maps each kind of symbol to its spelling by using the enumerator's value as an index, into the
 * shared operator table or a small array local to the function.
 */
#include "print/operators.h"

#include <array>

namespace vek {
namespace {

// `texts` follows the order of the enumeration.
template <class Enum, std::size_t count>
std::string_view entry_of(Enum symbol, const std::array<std::string_view, count>& texts) {
  // The index is not checked: a new enumerator needs its text at the same position in the array.
  return texts[static_cast<std::size_t>(symbol)];
}

}  // namespace

std::string_view op_text(Op op) { return facts_of(op).text; }

std::string_view connective_text(LogicalConnective connective) {
  static constexpr std::array<std::string_view, 4> texts{"=>", "\\/", "/\\", "~"};
  return entry_of(connective, texts);
}

std::string_view combinator_text(Combinator combinator) {
  static constexpr std::array<std::string_view, 5> texts{"|=|", "|^|", "||", "++", ";"};
  return entry_of(combinator, texts);
}

std::string_view quantifier_text(Quantifier quantifier) {
  static constexpr std::array<std::string_view, 3> texts{"all", "exists", "exists!"};
  return entry_of(quantifier, texts);
}

std::string_view access_mode_text(AccessMode mode) {
  static constexpr std::array<std::string_view, 4> texts{"read", "write", "in", "out"};
  return entry_of(mode, texts);
}

// Whatever is not the total arrow is written as the partial one.
std::string_view arrow_text(FunctionArrow arrow) { return arrow == FunctionArrow::total ? "->" : "-~->"; }

}  // namespace vek
