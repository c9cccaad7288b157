// The layout of a box whose texts all stand on one line, as most conditions do, found without the bookkeeping that
// moving parts of the layout needs.
#pragma once

#include <optional>
#include <string_view>

#include "pp/layout.h"
#include "pp/output.h"
#include "support/small_vector.h"

namespace vek {

// The texts of a box on one line, each with the column at which it begins; an empty text where the one before it ends
// prints nothing, and is left out.
struct LineLayout {
  struct Placed {
    std::string_view text;
    int column;
  };
  SmallVector<Placed, 64> texts;
  int leading_indens = 0;  // how many indented items begin with the first text
  bool below = false;      // tried on the next line, the box stays there: its texts stand there
};

// The layout engine's steps on the way on which no box breaks, from the column, at the indentation, of a line
// `width` + 1 long: no part moves but a box tried on the next line, which comes back up whole, so each text stands
// where the one before it ends, or where an indentation puts it. Nothing if the box, or what the layout placed before
// it, does not stay on the line with room after them, or where the engine would look at a comment, a box that stands
// one item below the other, or a deferred box. But where `may_stay_below`, the box is one that the engine would try at
// the indentation of the next line, and it fits there but not back up, that is its layout.
std::optional<LineLayout> layout_on_one_line(Box box, int width, const Expansion& expand, int column, int indent,
                                             bool may_stay_below = false);

// Writes the box, with a newline after it, and returns true, if the layout engine would lay it out on one line
// without breaking any of its boxes; otherwise writes nothing and returns false.
bool print_on_one_line(LayoutPrinter& printer, Box box, int width, const Expansion& expand);

}  // namespace vek
