// Writes laid-out texts in order. Each stands where it was placed, unless there it would be written over another, be
// lost in a comment, or run together with the text before it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "pp/layout.h"

namespace vek {

bool scan_together(std::string_view left, std::string_view right);

// Whether, with nothing between them, the two would scan as another token or a comment: `-` `-1`, `~` `isinside`. The
// printer then writes a blank between them.
inline bool run_together(std::string_view left, std::string_view right) {
  const auto stands_apart = [](char c) { return c == ' ' || c == '(' || c == ')' || c == ','; };
  return !stands_apart(left.back()) && !stands_apart(right.front()) && scan_together(left, right);
}

class LayoutPrinter {
 public:
  // A condition's text of a line or two is written in one piece, after `lead`, which ends a line.
  explicit LayoutPrinter(std::ostream& out, std::string lead = {}) : out_(out), buffer_(std::move(lead)) {
    buffer_.reserve(1 << 10);
  }

  void print(const Layout::Text& text, Coord place);

  // Ends the last line.
  void finish();

 private:
  bool is_behind(Coord place) const { return place.line < cursor_.line || place.column + shift_ < cursor_.column; }
  bool would_be_commented_out(const Layout::Text& text) const;
  bool needs_blank_before(std::string_view text) const;
  std::string_view touching() const { return std::string_view(buffer_).substr(touching_start_); }
  void continue_below(Coord place);
  void move_to(int column);
  void write(const Layout::Text& text);
  void end_line();
  void flush();

  std::ostream& out_;
  std::string buffer_;
  Coord cursor_;
  int shift_ = 0;                   // how far right of their places the texts of this line are written
  int margin_ = 0;                  // the indentation of the last line that holds a text
  std::size_t touching_start_ = 0;  // where in the buffer the text that ends at the cursor begins, if there is one
  std::optional<TextRole> touching_role_;  // and its role; a line that ends is written, and touches nothing
  bool line_has_text_ = false;
  bool in_line_comment_ = false;
  // The last text is a comment that ends in a blank or a tab, as in `-- to do `. The blanks that the layout puts after
  // it are not written: as they would be read back as part of the comment, it would grow at each printing.
  bool after_white_comment_ = false;
};

}  // namespace vek
