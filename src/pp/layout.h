// Laid-out text: every text of a box with the line and column at which it begins.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "pp/box.h"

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

// Each text is placed relative to the one before it, so moving everything from some text on changes a single step.
class Layout {
 public:
  struct Text {
    std::string_view characters;
    Coord step;
    TextRole role;
    int indens;  // how many indented items begin with this text
  };

  // Where a part of the layout begins. It holds until something before the part is moved.
  struct Mark {
    std::size_t index;
    Coord previous;  // where the text before the part begins
  };

  Mark mark() const { return {texts_.size(), last_}; }

  void at(std::string_view text, Coord position, TextRole role) {
    texts_.push_back({text, position - last_, role, 0});
    last_ = position;
  }

  // Moves all texts from the mark on.
  void adjust(Mark part, Coord offset) {
    texts_[part.index].step = texts_[part.index].step + offset;
    last_ = last_ + offset;
  }

  // Notes that the part is an indented item.
  void inden(Mark part) { ++texts_[part.index].indens; }

  // Where the part's first text begins, and how many indented items begin with it.
  Coord layout_start(Mark part) const { return part.previous + texts_[part.index].step; }
  int indens(Mark part) const { return texts_[part.index].indens; }

  const std::vector<Text>& texts() const { return texts_; }

 private:
  std::vector<Text> texts_;
  Coord last_;
};

// Lays the box out from line 0, column 0. A line is full when it holds `width` + 1 characters; no text is ever cut.
Layout lay_out(Box box, int width);

// Writes the texts in order, and a newline after the last. Each stands where it was placed, unless there it would be
// written over another, be lost in a comment, or run together with the text before it.
void print_layout(std::ostream& out, const Layout& layout);

}  // namespace vek
