// Inclusion of types, as far as their shapes show it.
#pragma once

#include "ast/ast.h"

namespace vek {

// Whether every value of `narrow` certainly lies in `wide`. The two must be compatible.
bool type_included(TypeExpr narrow, TypeExpr wide);

}  // namespace vek
