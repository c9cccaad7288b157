#include "pp/comment_reader.h"

#include <span>
#include <utility>

#include "grammar/scanner.h"
#include "pp/texts.h"

namespace vek {
namespace {

constexpr std::string_view white_space = " \t\n";

// The tokens without the brackets around a theory form, such as (in C |- e), which leave no trace in the term.
std::vector<std::string_view> kept_tokens(std::string_view source) {
  std::vector<std::string_view> kept;
  int open_brackets = 0;
  Scanner scanner(source);
  for (std::string_view token; !(token = scanner.scan_token().text).empty();) {
    if (token == "in" || token == "|-")
      for (; kept.back() == "("; kept.pop_back()) --open_brackets;
    if (token == ")" && open_brackets == 0) continue;
    open_brackets += (token == "(") - (token == ")");
    kept.push_back(token);
  }
  return kept;
}

bool is_comment_bracket(std::string_view text) { return text.starts_with("/*") || text.starts_with("*/"); }

// A word of a block comment ends at white space, before an inner comment's bracket, and after an underscore.
std::size_t end_of_word(std::string_view text, std::size_t from) {
  for (std::size_t end = from;; ++end) {
    if (white_space.find(text[end]) != std::string_view::npos || is_comment_bracket(text.substr(end))) return end;
    if (text[end] == '_') return end + 1;
  }
}

}  // namespace

CommentReader::CommentReader(std::string_view source, int line_length)
    : source_(source), tokens_(kept_tokens(source)), budget_(static_cast<std::size_t>(line_length) - 16) {}

Boxes CommentReader::leading_comments() {
  gap_ = gap_before(0);
  return peek_comment_start() ? read_comments() : Boxes{};
}

Boxes CommentReader::skip_source_token(std::string_view text) {
  const std::string_view spelling = strip_blanks(text);
  const std::size_t count = tokens_spelled_by(spelling);
  if (count == 0) return {};
  next_token_ += count;
  gap_ = gap_before(next_token_);
  // The blanks of a text such as "then " can stand for a line end, which keeps a comment below it on the keyword's
  // line.
  const std::size_t line_end = gap_.find_first_not_of(" \t");
  if (line_end < text.size() - spelling.size() && gap_[line_end] == '\n') gap_.remove_prefix(line_end + 1);
  return read_comments();
}

Boxes CommentReader::tokens_parted_by_comments(std::string_view text) const {
  const std::size_t end = next_token_ + tokens_spelled_by(strip_blanks(text));
  for (std::size_t token = next_token_ + 1; token < end; ++token)
    if (gap_before(token).find_first_not_of(white_space) != std::string_view::npos)
      return map_list(std::span(tokens_).first(end).subspan(next_token_), [](std::string_view t) { return Box(t); });
  return {};
}

// None for a bracket that the box adds, as in ({| x : T :- p |})-set. One for a literal or path in another spelling.
std::size_t CommentReader::tokens_spelled_by(std::string_view text) const {
  std::size_t end = next_token_;
  for (; end < tokens_.size() && text.starts_with(tokens_[end]); ++end) text.remove_prefix(tokens_[end].size());
  if (end > next_token_) return end - next_token_;
  return text == "(" || text == ")" ? 0 : 1;
}

std::string_view CommentReader::gap_before(std::size_t token) const {
  return {token == 0 ? source_.begin() : tokens_[token - 1].end(),
          token == tokens_.size() ? source_.end() : tokens_[token].begin()};
}

// Skips to the next comment of the gap, if there is one.
bool CommentReader::peek_comment_start() {
  for (; !gap_.empty(); gap_.remove_prefix(1)) {
    if (gap_.starts_with("--") || gap_.starts_with("/*")) return true;
    comment_newline_seen_ |= gap_.front() == '\n';
  }
  return false;
}

Boxes CommentReader::read_comments() {
  ListBuilder<Box> pieces;
  while (peek_comment_start()) {
    if (gap_.starts_with("--"))
      read_line_comment(pieces);
    else
      read_block_comment(pieces);
  }
  comment_newline_seen_ = false;
  return pieces.finish();
}

// A long comment is cut at blanks, and every piece is a comment of its own. The blanks at the end of the line are no
// place to cut: the piece after them would be empty, and `-- ` again each time the output is printed.
void CommentReader::read_line_comment(ListBuilder<Box>& pieces) {
  const std::string_view line = gap_.substr(0, gap_.find('\n'));
  gap_.remove_prefix(line.size());
  const std::string_view words = line.substr(0, line.find_last_not_of(white_space) + 1);
  for (std::size_t start = 0; start <= line.size();) {
    const std::string_view rest = line.substr(start);
    const std::string_view prefix = rest.starts_with("--") ? "" : "-- ";
    const std::size_t cut = words.find_first_of(white_space, start + budget_ - prefix.size());
    const std::string_view piece = rest.substr(0, cut == std::string_view::npos ? cut : cut - start);
    pieces.push_back(box::line_comm{joined_text({prefix, piece}), std::exchange(comment_newline_seen_, true)});
    start += piece.size() + 1;
  }
}

// A piece for each line, without its indentation, and more for a long line.
void CommentReader::read_block_comment(ListBuilder<Box>& pieces) {
  int depth = 0;
  do {
    gap_.remove_prefix(gap_.find_first_not_of(white_space));
    const std::string_view piece = gap_.substr(0, block_piece_length(depth));
    gap_.remove_prefix(piece.size());
    const bool goes_on = depth > 0;
    const bool newline_before = std::exchange(comment_newline_seen_, goes_on);
    if (!goes_on) peek_comment_start();
    pieces.push_back(box::block_comm{piece, newline_before, comment_newline_seen_, goes_on});
  } while (depth > 0);
}

// A comment bracket counts as one character, and so does a `/` with whatever follows it, even a line end.
std::size_t CommentReader::block_piece_length(int& depth) const {
  std::size_t length = 0;
  for (std::size_t steps = budget_; steps > 0; --steps) {
    const std::string_view rest = gap_.substr(length);
    if (rest.starts_with('\n')) return length;
    length += is_comment_bracket(rest) || (rest.starts_with('/') && !rest.starts_with("//*")) ? 2 : 1;
    if (rest.starts_with("/*")) ++depth;
    if (rest.starts_with("*/") && --depth == 0) return length;
  }
  return end_of_word(gap_, length);
}

}  // namespace vek
