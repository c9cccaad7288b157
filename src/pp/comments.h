// Comment keeping.
#pragma once

#include <string_view>

#include "pp/box.h"

namespace vek {

// The box of a module with the comments of its source spliced in. A comment that begins on the line of a token stays
// with that token; one on a line of its own is held back and goes in front of what follows it.
Box keep_comments(Box module, std::string_view source, int line_length);

}  // namespace vek
