/*
 * Matches numbers, file paths, character literals and the Greek parts of identifiers at the front
 * of a text, keeping no state. Lookahead goes through `at`, so a look past the end is simply a
 * mismatch. The scanner has to try the real pattern before the integer one, which would also
 * accept the 1 of 1.5. Plain identifiers are measured in the header and come here only at a
 * possible Greek mark.
 */
#include "grammar/lexemes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vek {
namespace {

// No pattern goes on through a NUL, so one can stand for the end of the text.
char at(std::string_view text, std::size_t offset) { return offset < text.size() ? text[offset] : '\0'; }

template <class Predicate>
std::size_t skip_while(std::string_view text, std::size_t offset, Predicate accept) {
  while (offset < text.size() && accept(text[offset])) ++offset;
  return offset;
}

std::size_t skip_digits(std::string_view text, std::size_t offset) { return skip_while(text, offset, is_digit); }

bool starts_with_greek_name(std::string_view text) {
  static constexpr std::array<std::string_view, 33> names{
      "Delta", "Gamma", "Lambda", "Omega", "Phi",     "Pi",    "Psi",   "Sigma", "Theta",   "Upsilon", "Xi",
      "alpha", "beta",  "chi",    "delta", "epsilon", "eta",   "gamma", "iota",  "kappa",   "mu",      "nu",
      "omega", "phi",   "pi",     "psi",   "rho",     "sigma", "tau",   "theta", "upsilon", "xi",      "zeta"};
  // A prefix is enough: `pix passes through "pi", and the x is then taken as an ordinary
  // identifier byte.
  return std::ranges::any_of(names, [&](std::string_view name) { return text.starts_with(name); });
}

// Whether the byte at this offset marks the letters after it as Greek.
bool is_greek_mark(std::string_view text, std::size_t offset) {
  constexpr std::string_view shifted_letters = "DFGLOPQSUXYabcdefghikmnopqrstuxyz";
  switch (at(text, offset)) {
    case '`': return starts_with_greek_name(text.substr(offset + 1));
    case shift_out: return shifted_letters.find(at(text, offset + 1)) != std::string_view::npos;
    default: return false;
  }
}

// Nearly every identifier ends at a byte that no Greek part begins with, so that need not be looked into.
bool may_be_greek_mark(std::string_view text, std::size_t offset) {
  const char c = at(text, offset);
  return (c == '`' || c == shift_out) && is_greek_mark(text, offset);
}

int escape_code(char c) {
  switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 't': return '\t';
    case 'n': return '\n';
    case 'v': return '\v';
    case 'f': return '\f';
    case 'r': return '\r';
    case '0': return 0;
    default: return static_cast<unsigned char>(c);
  }
}

// The digits from `first` on and the closing quote, which must end the literal within six bytes.
CharLiteral match_numeric_escape(std::string_view text, std::size_t first, int base) {
  // At most three octal or two hexadecimal digits fit before offset 5. For '\101' the quote is at
  // 5, which gives length 6 and code 65. Without a digit, from_chars stops where it began, and
  // `quote == first` rejects the literal.
  const std::string_view digits = text.substr(first, 5 - first);
  unsigned code = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr;
  const auto quote = static_cast<std::size_t>(end - text.data());
  if (quote == first || at(text, quote) != '\'') return {};
  return {quote + 1, static_cast<int>(code)};
}

CharLiteral match_escape(std::string_view text) {
  const char c = at(text, 2);
  // Tried before the numeric forms, so '\7' is the character 7, code 55, and '\x' is the letter x.
  if (c != '\n' && at(text, 3) == '\'') return {4, escape_code(c)};
  return c == 'x' ? match_numeric_escape(text, 3, 16) : match_numeric_escape(text, 2, 8);
}

}  // namespace

bool starts_with_greek_letter(std::string_view text) { return is_greek_mark(text, 0); }

// In x`alpha the loop starts with `end` at 1 and leaves it at 7; in x`foo it stays at 1.
std::size_t identifier_length_after_mark(std::string_view text, std::size_t end) {
  while (may_be_greek_mark(text, end)) end = skip_while(text, end + 1, continues_identifier);
  return end;
}

std::size_t int_literal_length(std::string_view text) {
  const std::size_t end = skip_digits(text, 0);
  const bool has_exponent = end > 0 && at(text, end) == 'E' && is_digit(at(text, end + 1));
  return has_exponent ? skip_digits(text, end + 1) : end;
}

std::size_t real_literal_length(std::string_view text) {
  const std::size_t point = skip_digits(text, 0);
  if (point == 0 || at(text, point) != '.' || !is_digit(at(text, point + 1))) return 0;
  const std::size_t end = skip_digits(text, point + 1);
  if (at(text, end) != 'E') return end;
  // An exponent without digits is left out of the number: 1.5E-3 has length 6, but 1.5E- only 3.
  const std::size_t exponent = end + (at(text, end + 1) == '-' ? 2 : 1);
  return is_digit(at(text, exponent)) ? skip_digits(text, exponent) : end;
}

std::size_t file_path_length(std::string_view text) {
  if (!text.starts_with("./") && !text.starts_with("../") && !text.starts_with("~/")) return 0;
  const std::size_t start = text.find('/') + 1;
  const std::size_t end =
      skip_while(text, start, [](char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '.' || c == '/'; });
  // A bare ./ or ../ is no path, and the scanner then reads a symbol there.
  return end > start ? end : 0;
}

CharLiteral match_char_literal(std::string_view text) {
  // A failed escape falls through, so '\' is a backslash of length 3, unless another quote follows
  // and makes it an escaped quote of length 4.
  if (at(text, 1) == '\\')
    if (const CharLiteral escape = match_escape(text); escape.length > 0) return escape;
  if (at(text, 1) == '\'' || at(text, 2) != '\'') return {};
  return {3, static_cast<signed char>(text[1])};
}

}  // namespace vek
