// The texts of operators and literals in boxes. All live as long as the terms.
#pragma once

#include <initializer_list>
#include <string_view>

#include "ast/ast.h"

namespace vek {

std::string_view joined_text(std::initializer_list<std::string_view> parts);

// With a blank on each side.
std::string_view spaced(std::string_view text);

// Without the blanks on either side.
std::string_view strip_blanks(std::string_view text);

// " + ", but "card ".
std::string_view spaced_op_text(Op op);

// An operator keeps its blanks.
std::string_view id_or_op_text(IdOrOp id);

// A literal that scans to this code.
std::string_view char_literal_text(int code);

std::string_view literal_text(ValueLiteral literal);

}  // namespace vek
