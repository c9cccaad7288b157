// The second pass over a class: type definitions, the index types of object arrays, and actual parameters.
#pragma once

#include "env/context.h"

namespace vek {

void check_class_types(Context& cx, Class class_expr);

}  // namespace vek
