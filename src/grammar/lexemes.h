// The patterns of the tokens that have no fixed text. Each gives the length of its longest match at the start of a
// text, and 0 if it does not match.
#pragma once

#include <cstddef>
#include <string_view>

namespace vek {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// With a letter after it, this byte is the other way to write a Greek letter.
inline constexpr char shift_out = 14;

// x  x_1'  `alpha
std::size_t identifier_length(std::string_view text);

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
