// Writes a layout. Moving a finished part knows nothing of the comments in it, so a text can end up where it cannot
// stand. This is the last place that sees every text, and it sees to it that none is lost or changed.
#include <algorithm>
#include <ostream>
#include <string>

#include "grammar/scanner.h"
#include "pp/layout.h"

namespace vek {
namespace {

bool is_white(std::string_view text) { return is_spacing(text) || text == blank_line; }

bool ends_in_white(std::string_view text) { return text.ends_with(' ') || text.ends_with('\t'); }

// Whether, with nothing between them, the two would scan as another token or a comment: `-` `-1`, `~` `isinside`.
bool run_together(std::string_view left, std::string_view right) {
  const auto stands_apart = [](char c) { return c == ' ' || c == '(' || c == ')' || c == ','; };
  if (stands_apart(left.back()) || stands_apart(right.front())) return false;
  const std::string both = std::string(left).append(right);
  Scanner scanner(both);
  std::size_t end = 0;
  while (end < left.size()) end = scanner.end_of(scanner.scan_token());
  return end > left.size();
}

class LayoutPrinter {
 public:
  explicit LayoutPrinter(std::ostream& out) : out_(out) {}

  void print(const Layout::Text& text, Coord place) {
    for (; cursor_.line < place.line; ++cursor_.line) end_line();
    if (is_spacing(text.characters()) && after_white_comment_) return;
    if (is_behind(place) || would_be_commented_out(text)) {
      if (is_spacing(text.characters())) return;
      continue_below(place);
    }
    move_to(place.column + shift_);
    if (!text.characters().empty()) write(text);
  }

  void finish() {
    end_line();
    flush();
  }

 private:
  bool is_behind(Coord place) const { return place.line < cursor_.line || place.column + shift_ < cursor_.column; }

  // Only a whole comment may follow a `--` comment on its line.
  bool would_be_commented_out(const Layout::Text& text) const {
    if (!in_line_comment_ || is_white(text.characters())) return false;
    return text.role() == TextRole::code || text.role() == TextRole::open_block_comment;
  }

  bool needs_blank_before(std::string_view text) const {
    if (!touching_ || in_line_comment_ || is_white(text)) return false;
    if (touching_->role() == TextRole::code) return run_together(touching_->characters(), text);
    return touching_->role() == TextRole::open_block_comment;
  }

  // The rest of the place's line gets a line of its own, indented like the one above.
  void continue_below(Coord place) {
    if (line_has_text_) end_line();
    cursor_.line = place.line;
    shift_ = std::max(margin_, cursor_.column) - place.column;
  }

  void move_to(int column) {
    if (column == cursor_.column) return;
    buffer_.append(static_cast<std::size_t>(column - cursor_.column), ' ');
    cursor_.column = column;
    touching_ = nullptr;
  }

  void write(const Layout::Text& text) {
    if (!line_has_text_ && !is_spacing(text.characters())) {
      line_has_text_ = true;
      margin_ = cursor_.column;
    }
    if (needs_blank_before(text.characters())) buffer_ += ' ';
    buffer_ += text.characters();
    touching_ = is_white(text.characters()) ? nullptr : &text;
    after_white_comment_ = text.role() != TextRole::code && ends_in_white(text.characters());
    cursor_.column += static_cast<int>(text.characters().size());
    in_line_comment_ |= text.role() == TextRole::line_comment;
  }

  void end_line() {
    constexpr std::size_t worth_writing = 1 << 16;
    buffer_ += '\n';
    if (buffer_.size() >= worth_writing) flush();
    cursor_.column = shift_ = 0;
    line_has_text_ = in_line_comment_ = after_white_comment_ = false;
    touching_ = nullptr;
  }

  void flush() {
    out_ << buffer_;
    buffer_.clear();
  }

  std::ostream& out_;
  std::string buffer_;
  Coord cursor_;
  int shift_ = 0;                           // how far right of their places the texts of this line are written
  int margin_ = 0;                          // the indentation of the last line that holds a text
  const Layout::Text* touching_ = nullptr;  // the text that ends at the cursor
  bool line_has_text_ = false;
  bool in_line_comment_ = false;
  // The last text is a comment that ends in a blank or a tab, as in `-- to do `. The blanks that the layout puts after
  // it are not written: as they would be read back as part of the comment, it would grow at each printing.
  bool after_white_comment_ = false;
};

}  // namespace

void print_layout(std::ostream& out, const Layout& layout) {
  LayoutPrinter printer(out);
  Coord place;
  layout.for_each_text([&](const Layout::Text& text) {
    place = place + text.step;
    printer.print(text, place);
  });
  printer.finish();
}

}  // namespace vek
