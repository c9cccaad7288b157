/*
 * Turns operators, identifiers and literals into string views that a box can hold without owning
 * the characters. A text that must be put together goes through `joined_text`, which copies its
 * parts into one array. Operators are served from a table built at compile time, while identifiers
 * and numbers hand out the text they already have.
 */
#include "pp/texts.h"

#include <algorithm>
#include <array>
#include <string>

#include "print/operators.h"

namespace vek {
namespace {

char digit(int value) { return "0123456789abcdef"[value]; }

// What stands between the quotes.
std::string character_text(int code) {
  if (code == 0) return "\\0";
  // The codes 7 to 13 index the letters in order: a newline, 10, takes entry 3, the `n`.
  if ('\a' <= code && code <= '\r') return {'\\', "abtnvfr"[code - '\a']};
  if (code == '\'' || code == '\\') return {'\\', static_cast<char>(code)};
  // Two hex digits end at 255, so a larger code gets three octal ones, which reach 511: 300 gives
  // 4, 5, 4.
  if (code > 255) return {'\\', digit(code / 64), digit(code / 8 % 8), digit(code % 8)};
  if (code >= 127 || (0 < code && code < ' ')) return {'\\', 'x', digit(code / 16), digit(code % 16)};
  return {static_cast<char>(code)};
}

// An operator's text with its blanks, made once for all runs: a condition of a million comparisons writes its
// operator a million times.
struct SpacedText {
  std::array<char, 16> characters{};
  std::size_t length = 0;

  constexpr void append(std::string_view part) {
    // The table is constexpr, so a text that overflows the 16 characters, blanks included, fails
    // to compile in `at`.
    for (const char c : part) characters.at(length++) = c;
  }
};

constexpr std::array<SpacedText, op_count> spaced_op_texts = [] {
  std::array<SpacedText, op_count> texts;
  for (const OperatorFacts& facts : operator_table) {
    SpacedText& text = texts.at(static_cast<std::size_t>(facts.op));
    // A sign such as `+` has fixity `both` and gets the leading blank too.
    text.append(facts.fixity == Fixity::prefix ? "" : " ");
    text.append(facts.text);
    text.append(" ");
  }
  return texts;
}();

}  // namespace

std::string_view joined_text(std::initializer_list<std::string_view> parts) {
  std::size_t length = 0;
  for (std::string_view part : parts) length += part.size();
  // Sized by the first pass, so the copy fills it exactly; no zero ends the text.
  char* const text = make_array<char>(length);
  char* end = text;
  for (std::string_view part : parts) end = std::ranges::copy(part, end).out;
  return {text, length};
}

std::string_view spaced(std::string_view text) { return joined_text({" ", text, " "}); }

std::string_view strip_blanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string_view spaced_op_text(Op op) {
  const SpacedText& text = spaced_op_texts[static_cast<std::size_t>(op)];
  return {text.characters.data(), text.length};
}

std::string_view id_or_op_text(IdOrOp id) {
  const auto op = id.as_op();
  return op ? spaced_op_text(*op) : id.as_ident()->text();
}

// The string from `character_text` dies with this statement, so its characters must be copied, not
// viewed.
std::string_view char_literal_text(int code) { return joined_text({"'", character_text(code), "'"}); }

std::string_view literal_text(ValueLiteral literal) {
  using namespace value_literal;
  return literal.match<std::string_view>(
      [](const unit&) { return "()"; },  //
      [](const bool_true&) { return "true"; }, [](const bool_false&) { return "false"; },
      [](const int_& l) { return l.digits.text(); }, [](const real& l) { return l.digits.text(); },
      [](const text& l) { return joined_text({"\"", l.characters, "\""}); },
      [](const char_& l) { return char_literal_text(l.code); });
}

}  // namespace vek
