// Whether a value can stand in for one that a class requires.
#pragma once

#include "env/context.h"

namespace vek {

// Unlike `types_overlap`, this knows no union coercions, and a function may have no accesses beyond the wanted ones.
// Only `offered` may hold type variables.
bool match_type(const Context& cx, TypeExpr offered, TypeExpr wanted);

}  // namespace vek
