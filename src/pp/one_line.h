// The layout of a box whose texts all stand on one line, as most conditions do, found without the bookkeeping that
// moving parts of the layout needs.
#pragma once

#include <span>
#include <string_view>

#include "pp/layout.h"
#include "pp/output.h"
#include "support/small_vector.h"

namespace vek {

// The layout engine's steps on the way on which no box breaks: no part moves but a box tried on the next line, which
// comes back up whole, so each text stands where the one before it ends, or where an indentation puts it. It gives up
// wherever the engine would look at a comment, a box that stands one item below the other, a deferred box, or a line
// that is full.
class OneLine {
 public:
  struct Placed {
    std::string_view text;
    int column;
  };

  // From the column, at the indentation, of a line `width` + 1 long.
  OneLine(int width, const Expansion& expand, int column = 0, int indent = 0);

  // Whether the box, and all that the layout placed before it, stay on the line with room after them.
  bool layout_box(Box box);

  // Once the box is laid out: its texts, how many indented items begin with the first, and where the last ends.
  std::span<const Placed> texts() const { return placed_; }
  int leading_indens() const { return leading_indens_; }
  int end() const { return cursor_; }

  // Writes the texts, with a newline after them.
  void print(LayoutPrinter& printer) const;

 private:
  bool place_text(std::string_view text);
  bool place_open(std::string_view open);
  bool layout_items(Boxes items, std::string_view separator);
  bool layout_group(const box::box& group);
  bool layout_contents(const box::box& group);
  bool layout_i_box(const box::box& group);
  bool layout_breakable_box(const box::box& group);

  const int full_;  // the cursor's column when the line is exactly full
  const Expansion& expand_;
  SmallVector<Placed, 64> placed_;
  int cursor_;  // the column, on the line on which the boxes under way are tried
  int indent_;
  int leads_ = 0;  // of the boxes under way that are tried on the next line: how far right of the cursor a text ends up
  int leading_indens_ = 0;
};

// Writes the box, with a newline after it, and returns true, if the layout engine would lay it out on one line
// without breaking any of its boxes; otherwise writes nothing and returns false.
bool print_on_one_line(LayoutPrinter& printer, Box box, int width, const Expansion& expand);

}  // namespace vek
