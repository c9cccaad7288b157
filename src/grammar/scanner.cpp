#include "grammar/scanner.h"

#include <algorithm>

#include "grammar/fixed_tokens.h"

namespace vek {

Scanner::Scanner(std::string_view text, Pos column_0, PositionTable* lines)
    : text_(text), origin_(column_0.point + 1), lines_(lines), fixed_(&FixedTokenTable::instance()) {
  if (lines_) lines_->start_line(column_0);
}

// ---- Moving on

// What has been read since `begin`, with the position of the column after it.
Token Scanner::ending_at_cursor(TokenKind kind, std::size_t begin) const {
  return {kind, position_at(cursor_), text_.substr(begin, cursor_ - begin)};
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

Token Scanner::read_number() {
  const std::size_t real_length = real_literal_length(rest());
  const TokenKind kind = real_length > 0 ? TokenKind::real_literal : TokenKind::int_literal;
  const std::size_t length = real_length > 0 ? real_length : int_literal_length(rest());
  return take(kind, length, intern_text(ahead(length)));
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
