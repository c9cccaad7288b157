// The way into the parser.
#pragma once

#include "ast/ast.h"
#include "grammar/source_files.h"
#include "support/diagnostics.h"
#include "support/position.h"

namespace vek {

struct Specification {
  LibModule top;            // of the main file
  List<LibModule> library;  // of the other files, in the order of reading
};

struct ParseSettings {
  bool time_enabled = false;  // `Time` is a predefined type
  // The parser's own stack bounds brackets, but not a chain such as 1 + 1 + ..., on which every later pass recurses.
  int max_term_depth = 120'000;
};

// Reads the main file and every file that a context names, and enters their lines in `positions`. The first lexical or
// syntax error is fatal.
Specification parse_source(SourceFiles& files, PositionTable& positions, Diagnostics& diagnostics,
                           const ParseSettings& settings);

}  // namespace vek
