// Laid-out text: every text of a box with the line and column at which it begins.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

#include "pp/box.h"
#include "support/failure.h"

namespace vek {

// A place in the output, counted from 0, or the offset between two places.
struct Coord {
  int line = 0;
  int column = 0;

  friend Coord operator+(Coord a, Coord b) { return {a.line + b.line, a.column + b.column}; }
  friend Coord operator-(Coord a, Coord b) { return {a.line - b.line, a.column - b.column}; }
  bool operator==(const Coord&) const = default;
};

enum class TextRole : std::uint8_t {
  code,
  line_comment,
  block_comment,       // one that ends on the line on which this piece begins
  open_block_comment,  // one that does not
};

class LayoutPrinter;

// Each text is placed relative to the one before it, so moving everything from some text on changes a single step.
// The texts are written as soon as nothing can move them any more; the layout holds only those after them, and the
// few written ones at which a part begins that is still being laid out.
class Layout {
 public:
  struct Text {
    const char* start;
    std::uint32_t length;  // a text is part of a run's input or made from it, which positions count in 32 bits
    Coord step;
    std::uint32_t indens : 30;  // how many indented items begin with this text
    std::uint32_t role_ : 2;

    std::string_view characters() const { return {start, length}; }
    TextRole role() const { return static_cast<TextRole>(role_); }
  };

  // Where a part of the layout begins. It holds until something before the part is moved.
  struct Mark {
    std::size_t index;
    Coord previous;  // where the text before the part begins
  };

  Mark mark() {
    marked_ = text_count();
    return {text_count(), last_};
  }

  void at(std::string_view text, Coord position, TextRole role) {
    if (changes_nothing(text, position)) return;
    texts_.push_back(
        {text.data(), static_cast<std::uint32_t>(text.size()), position - last_, 0, static_cast<std::uint32_t>(role)});
    last_ = position;
    last_text_ = text;
  }

  // Moves all texts from the mark on. A written text cannot move.
  void adjust(Mark part, Coord offset) {
    if (offset == Coord{}) return;
    if (part.index < written_) no_rule_applicable();
    text(part.index).step = text(part.index).step + offset;
    last_ = last_ + offset;
  }

  // The texts laid out so far, written or not.
  std::size_t text_count() const { return written_ + texts_.size(); }
  std::size_t unwritten_count() const { return texts_.size(); }

  // Notes that the part is an indented item.
  void inden(Mark part) { ++text(part.index).indens; }

  // Where the part's first text begins, and how many indented items begin with it.
  Coord layout_start(Mark part) const { return part.previous + text(part.index).step; }
  int indens(Mark part) const { return static_cast<int>(text(part.index).indens); }

  // Writes the texts before `end`, keeping those at which the parts of `kept` begin.
  void write(std::size_t end, std::vector<std::size_t> kept, LayoutPrinter& printer);

 private:
  Text& text(std::size_t index) { return index < written_ ? kept_text(index) : texts_[index - written_]; }
  const Text& text(std::size_t index) const { return const_cast<Layout&>(*this).text(index); }
  Text& kept_text(std::size_t index);

  // An empty text that begins where the text before it ends, and that no part begins with, is not kept: it moves only
  // along with that text, and so prints nothing. A third of the texts of a module are such. After a soft gap the
  // cursor may have moved on without a text, and there an empty text can print blanks.
  bool changes_nothing(std::string_view text, Coord position) const {
    if (!text.empty() || text_count() == 0 || marked_ == text_count()) return false;
    return last_text_ != soft_gap && position == last_ + Coord{0, static_cast<int>(last_text_.size())};
  }

  std::deque<Text> texts_;                          // those not yet written
  std::size_t written_ = 0;                         // how many are
  Coord written_end_;                               // where the last written text begins
  std::vector<std::pair<std::size_t, Text>> kept_;  // written texts at which a part begins, by index
  Coord last_;
  std::string_view last_text_;
  std::size_t marked_ = 0;  // the text count when the last mark was taken
};

// Lays the box out from line 0, column 0, and writes it, with a newline after the last text. A line is full when it
// holds `width` + 1 characters; no text is ever cut.
void print_box(std::ostream& out, Box box, int width);

}  // namespace vek
