#include "grammar/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "grammar/fixed_tokens.h"
#include "grammar/lexemes.h"

namespace vek {

Scanner::Scanner(std::string_view text, Pos column_0, PositionTable* lines)
    : text_(text), origin_(column_0.point + 1), lines_(lines), fixed_(&FixedTokenTable::instance()) {
  if (lines_) lines_->start_line(column_0);
}

namespace {

// What a byte begins: the scanner looks at the first byte of each token once.
enum class Start : std::uint8_t { symbol, blank, newline, dash, slash, word, number, text, character, path };

constexpr std::array<Start, 256> starts = [] {
  std::array<Start, 256> start{};
  for (char c = 'a'; c <= 'z'; ++c) start[static_cast<unsigned char>(c)] = Start::word;
  for (char c = 'A'; c <= 'Z'; ++c) start[static_cast<unsigned char>(c)] = Start::word;
  for (char c = '0'; c <= '9'; ++c) start[static_cast<unsigned char>(c)] = Start::number;
  start['`'] = start[shift_out] = Start::word;
  start[' '] = start['\t'] = Start::blank;
  start['\n'] = Start::newline;
  start['-'] = Start::dash;
  start['/'] = Start::slash;
  start['"'] = Start::text;
  start['\''] = Start::character;
  start['.'] = start['~'] = Start::path;
  return start;
}();

}  // namespace

Token Scanner::scan_token() {
  while (cursor_ < text_.size()) {
    const std::size_t begin = cursor_;
    switch (starts[static_cast<unsigned char>(text_[cursor_])]) {
      case Start::blank: skip_blanks(); break;
      case Start::newline: advance(); break;
      case Start::dash:
        if (!rest().starts_with("--")) return read_symbol();
        skip_line_comment();
        break;
      case Start::slash:
        if (!rest().starts_with("/*")) return read_symbol();
        if (!skip_block_comment()) return ending_at_cursor(TokenKind::unended_comment, begin);
        break;
      case Start::word: return read_word();
      case Start::number: return read_number();
      case Start::text: return read_text_literal();
      case Start::character: return read_char_literal();
      case Start::path:
        if (const std::size_t length = file_path_length(rest())) return take(TokenKind::file_path, length);
        return read_symbol();
      case Start::symbol: return read_symbol();
    }
  }
  return take(TokenKind::end_of_file, 0);
}

// ---- Moving on

// The next `length` bytes, which hold no newline. A token is built whole, here: one built in parts and then copied
// waits for its parts to be stored.
Token Scanner::take(TokenKind kind, std::size_t length, Ident ident, int code) {
  const std::string_view text = ahead(length);
  const Pos pos = position_at(std::exchange(cursor_, cursor_ + length));
  return {kind, pos, text, ident, code};
}

// What has been read since `begin`, with the position of the column after it.
Token Scanner::ending_at_cursor(TokenKind kind, std::size_t begin) const {
  return {kind, position_at(cursor_), text_.substr(begin, cursor_ - begin)};
}

// Spaces and tabs, which most often come in runs: the indentation of a line. The cursor is stored once: a store of
// it inside the loop would have to be read again after each byte, which may be the cursor for all the compiler knows.
void Scanner::skip_blanks() {
  std::size_t end = cursor_;
  while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t')) ++end;
  cursor_ = end;
}

void Scanner::advance() {
  if (text_[cursor_++] == '\n') new_line();
}

// Column 0 takes a point of the scale but no byte of the text.
void Scanner::new_line() {
  if (lines_) lines_->start_line(position_at(cursor_));
  ++origin_;
}

// ---- Comments

// Comments nest. False if the text ends inside one.
bool Scanner::skip_block_comment() {
  std::size_t depth = 0;
  do {
    if (rest().starts_with("/*")) {
      ++depth;
      cursor_ += 2;
    } else if (rest().starts_with("*/")) {
      --depth;
      cursor_ += 2;
    } else {
      advance();
    }
  } while (depth > 0 && cursor_ < text_.size());
  return depth == 0;
}

void Scanner::skip_line_comment() { cursor_ = std::min(text_.find('\n', cursor_), text_.size()); }

// ---- Tokens

Token Scanner::read_word() {
  const std::size_t length = identifier_length(rest());
  if (length == 0 || (length == 6 && rest().starts_with("exists!"))) return read_symbol();
  const Ident word = intern_text(ahead(length));
  const int code = fixed_->keyword_code(word);
  return take(code != 0 ? TokenKind::fixed : TokenKind::identifier, length, word, code);
}

Token Scanner::read_number() {
  const std::size_t real_length = real_literal_length(rest());
  const TokenKind kind = real_length > 0 ? TokenKind::real_literal : TokenKind::int_literal;
  const std::size_t length = real_length > 0 ? real_length : int_literal_length(rest());
  return take(kind, length, intern_text(ahead(length)));
}

Token Scanner::read_symbol() {
  const FixedTokenTable::Symbol symbol = fixed_->longest_symbol(rest());
  if (symbol.length == 0) return take(TokenKind::illegal, 1);
  return take(TokenKind::fixed, symbol.length, {}, symbol.code);
}

Token Scanner::read_char_literal() {
  const auto [length, code] = match_char_literal(rest());
  if (length == 0) return take(TokenKind::illegal, 1);
  const Token token{TokenKind::char_literal, position_at(cursor_), rest().substr(0, length), {}, code};
  for (std::size_t i = 0; i < length; ++i) advance();  // the character may be a newline
  return token;
}

// A backslash shields the character after it, even a newline. Escapes are never decoded.
Token Scanner::read_text_literal() {
  const std::size_t begin = cursor_++;
  while (cursor_ < text_.size()) {
    if (text_[cursor_] == '\n') return ending_at_cursor(TokenKind::text_ended_by_line, begin);
    const char c = text_[cursor_++];
    if (c == '"') return ending_at_cursor(TokenKind::text_literal, begin);
    if (c == '\\' && cursor_ < text_.size()) advance();
  }
  return ending_at_cursor(TokenKind::text_ended_by_file, begin);
}

}  // namespace vek
