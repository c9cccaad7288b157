// The scanner: turns the text of one source file into tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/ident.h"
#include "support/position.h"

namespace vek {

enum class TokenKind : std::uint8_t {
  fixed,  // a keyword or a symbol
  identifier,
  int_literal,
  real_literal,
  text_literal,
  char_literal,
  file_path,  // ./lib/M  ../M  ~/M
  end_of_file,
  // Lexical errors, this and every kind after it. The token's position is the one to report.
  illegal,
  unended_comment,
  text_ended_by_line,
  text_ended_by_file,
};

struct Token {
  TokenKind kind;
  Pos pos;                // of the first character; a text literal has the column after its closing quote
  std::string_view text;  // as written, quotes included
  Ident ident{};          // of an identifier or a number
  int code = 0;           // the grammar's number for a fixed token; the character of a character literal
};

// Column 0 of the first line of the main file.
inline constexpr Pos first_position{1};

class FixedTokenTable;

class Scanner {
 public:
  // `text` has no carriage returns and outlives the scanner. With these defaults the tokens get the positions that they
  // have in the main file of a run. If `lines` is given, it is told where each line starts.
  explicit Scanner(std::string_view text, Pos column_0 = first_position, PositionTable* lines = nullptr);

  // The longest token after any white space and comments. At the end it gives `end_of_file` again and again.
  Token scan_token();

  // The position of the last character read. After a newline that is column 0 of the line that it opens.
  Pos scanner_position() const { return {position_at(cursor_).point - 1}; }

  // A position above all that have been given, from which another file can start.
  Pos free_position() const { return {position_at(cursor_).point + 1}; }

  // Where a token of this scanner begins and ends in the text, in bytes.
  std::size_t begin_of(const Token& token) const { return static_cast<std::size_t>(token.text.data() - text_.data()); }
  std::size_t end_of(const Token& token) const { return begin_of(token) + token.text.size(); }

 private:
  Pos position_at(std::size_t offset) const { return {origin_ + static_cast<std::uint32_t>(offset)}; }
  std::string_view rest() const { return {text_.data() + cursor_, text_.size() - cursor_}; }
  std::string_view ahead(std::size_t length) const { return {text_.data() + cursor_, length}; }  // within the text

  // The reading of the most common tokens is inlined into `scan_token`: a token returned through a call is copied
  // whole at each return.
  [[gnu::always_inline]] inline Token take(TokenKind kind, std::size_t length, Ident ident = {}, int code = 0);
  [[gnu::always_inline]] inline Token read_word();
  [[gnu::always_inline]] inline Token read_symbol();

  Token ending_at_cursor(TokenKind kind, std::size_t begin) const;
  void skip_blanks();
  void advance();
  void new_line();

  bool skip_block_comment();
  void skip_line_comment();

  Token read_number();
  Token read_char_literal();
  Token read_text_literal();

  std::string_view text_;
  std::size_t cursor_ = 0;
  std::uint32_t origin_;  // offset + origin_ is a position on the current line
  PositionTable* lines_;
  const FixedTokenTable* fixed_;
};

}  // namespace vek
