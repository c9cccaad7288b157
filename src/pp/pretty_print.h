// The pretty printer: terms as VEK text, laid out to a line length.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "ast/ast.h"
#include "support/position.h"

namespace vek {

// Writes the module with the comments of `source`, the text that it was parsed from. The output has the same tokens,
// apart from some round brackets, and the same comments.
void pretty_print_modules(std::ostream& out, LibModule module, std::string_view source, int line_length);

// Writes the heading, whole lines, then the condition from column 0, and a newline: a condition of a line or two in
// one piece. `positions` gives the places of its labelled parts. Once errors have been reported, an abbreviation is
// followed by what it stands for, as it is in a message.
void pretty_print_value_expr(std::ostream& out, std::string heading, ValueExpr condition, int line_length,
                             const PositionTable& positions, bool errors_reported);

}  // namespace vek
