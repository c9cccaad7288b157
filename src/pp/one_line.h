// The layout of a box whose texts all stand on one line, as most conditions do, found without the bookkeeping that
// moving parts of the layout needs.
#pragma once

#include "pp/layout.h"
#include "pp/output.h"

namespace vek {

// Writes the box, with a newline after it, and returns true, if the layout engine would lay it out on one line
// without breaking any of its boxes; otherwise writes nothing and returns false. It follows the engine's every step,
// and gives up wherever the engine would look at a comment, a box that stands one item below the other, a deferred
// box, or a line that is full.
bool print_on_one_line(LayoutPrinter& printer, Box box, int width, const Expansion& expand);

}  // namespace vek
