// The patterns of the tokens that have no fixed text. Each gives the length of its longest match at the start of a
// text, and 0 if it does not match.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vek {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// With a letter after it, this byte is the other way to write a Greek letter.
inline constexpr char shift_out = 14;

// A byte that may follow the first of an identifier: a letter, a digit, '_' or a prime.
inline constexpr std::array<bool, 256> identifier_bytes = [] {
  std::array<bool, 256> accepted{};
  for (char b = '!'; b <= '~'; ++b) accepted[static_cast<unsigned char>(b)] = is_letter(b) || is_digit(b);
  accepted['_'] = accepted['\''] = true;
  return accepted;
}();
constexpr bool continues_identifier(char c) { return identifier_bytes[static_cast<unsigned char>(c)]; }

// The length of an identifier whose plain bytes end at `end`, at a backquote or a shift byte, which goes on if that
// byte marks a Greek letter: x`alpha.
std::size_t identifier_length_after_mark(std::string_view text, std::size_t end);

// Whether the text begins with a Greek letter: a backquote and its name, or the shift byte and a letter.
bool starts_with_greek_letter(std::string_view text);

// x  x_1'  `alpha. Nearly every identifier is made of the bytes above alone; a Greek letter inside one is looked into
// apart.
inline std::size_t identifier_length(std::string_view text) {
  if (text.empty() || (!is_letter(text[0]) && !starts_with_greek_letter(text))) return 0;
  std::size_t end = 1;
  while (end < text.size() && continues_identifier(text[end])) ++end;
  if (end == text.size() || (text[end] != '`' && text[end] != shift_out)) return end;
  return identifier_length_after_mark(text, end);
}

// 12  1E3
std::size_t int_literal_length(std::string_view text);

// 1.5  1.5E-3
std::size_t real_literal_length(std::string_view text);

// ./lib/M  ../M  ~/M
std::size_t file_path_length(std::string_view text);

struct CharLiteral {
  std::size_t length = 0;
  int code = 0;
};

// 'a'  '\n'  '\101'  '\x41', for a text that starts with a single quote.
CharLiteral match_char_literal(std::string_view text);

}  // namespace vek
