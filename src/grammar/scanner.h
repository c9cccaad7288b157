// The scanner: turns the text of one source file into tokens.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "grammar/fixed_tokens.h"
#include "grammar/lexemes.h"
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

class Scanner {
 public:
  // `text` has no carriage returns and outlives the scanner. With these defaults the tokens get the positions that they
  // have in the main file of a run. If `lines` is given, it is told where each line starts.
  explicit Scanner(std::string_view text, Pos column_0 = first_position, PositionTable* lines = nullptr);

  // The longest token after any white space and comments. At the end it gives `end_of_file` again and again.
  [[gnu::always_inline]] inline Token scan_token();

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
  [[gnu::always_inline]] inline void skip_blanks();
  void advance() {
    if (text_[cursor_++] == '\n') new_line();
  }

  Token ending_at_cursor(TokenKind kind, std::size_t begin) const;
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

// ---- The most common tokens
//
// Defined here, so that the parser's call for the next token reads it in one function: a token returned by a call of
// its own is built in memory, and copied once more.

// What a byte begins: the scanner looks at the first byte of each token once. Blanks, which most often stand between
// two tokens, are skipped before a byte is looked at.
enum class TokenStart : std::uint8_t { symbol, newline, dash, slash, word, number, text, character, path };

inline constexpr std::array<TokenStart, 256> token_starts = [] {
  using enum TokenStart;
  std::array<TokenStart, 256> start{};
  for (char c = 'a'; c <= 'z'; ++c) start[static_cast<unsigned char>(c)] = word;
  for (char c = 'A'; c <= 'Z'; ++c) start[static_cast<unsigned char>(c)] = word;
  for (char c = '0'; c <= '9'; ++c) start[static_cast<unsigned char>(c)] = number;
  start['`'] = start[shift_out] = word;
  start['\n'] = newline;
  start['-'] = dash;
  start['/'] = slash;
  start['"'] = text;
  start['\''] = character;
  start['.'] = start['~'] = path;
  return start;
}();

Token Scanner::scan_token() {
  for (skip_blanks(); cursor_ < text_.size(); skip_blanks()) {
    const std::size_t begin = cursor_;
    switch (token_starts[static_cast<unsigned char>(text_[cursor_])]) {
      using enum TokenStart;
      case newline: advance(); break;
      case dash:
        if (!rest().starts_with("--")) return read_symbol();
        skip_line_comment();
        break;
      case slash:
        if (!rest().starts_with("/*")) return read_symbol();
        if (!skip_block_comment()) return ending_at_cursor(TokenKind::unended_comment, begin);
        break;
      case word: return read_word();
      case number: return read_number();
      case text: return read_text_literal();
      case character: return read_char_literal();
      case path:
        if (const std::size_t length = file_path_length(rest())) return take(TokenKind::file_path, length);
        return read_symbol();
      case symbol: return read_symbol();
    }
  }
  return take(TokenKind::end_of_file, 0);
}

// The next `length` bytes, which hold no newline. A token is built whole, here: one built in parts and then copied
// waits for its parts to be stored.
Token Scanner::take(TokenKind kind, std::size_t length, Ident ident, int code) {
  const std::string_view text = ahead(length);
  const Pos pos = position_at(std::exchange(cursor_, cursor_ + length));
  return {kind, pos, text, ident, code};
}

// Spaces and tabs, which most often come in runs: the indentation of a line. The cursor is stored once: a store of
// it inside the loop would have to be read again after each byte, which may be the cursor for all the compiler knows.
void Scanner::skip_blanks() {
  std::size_t end = cursor_;
  while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t')) ++end;
  cursor_ = end;
}

Token Scanner::read_word() {
  const std::size_t length = identifier_length(rest());
  if (length == 0 || (length == 6 && rest().starts_with("exists!"))) return read_symbol();
  const Ident word = intern_text(ahead(length));
  const int code = fixed_->keyword_code(word);
  return take(code != 0 ? TokenKind::fixed : TokenKind::identifier, length, word, code);
}

Token Scanner::read_symbol() {
  const FixedTokenTable::Symbol symbol = fixed_->longest_symbol(rest());
  if (symbol.length == 0) return take(TokenKind::illegal, 1);
  return take(TokenKind::fixed, symbol.length, {}, symbol.code);
}

}  // namespace vek
