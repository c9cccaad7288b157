// How operators and other symbols are written. No text has a blank at either end.
#pragma once

#include <string_view>

#include "ast/operators.h"
#include "ast/types.h"

namespace vek {

std::string_view op_text(Op op);
std::string_view connective_text(LogicalConnective connective);
std::string_view combinator_text(Combinator combinator);
std::string_view quantifier_text(Quantifier quantifier);
std::string_view access_mode_text(AccessMode mode);
std::string_view arrow_text(FunctionArrow arrow);

}  // namespace vek
