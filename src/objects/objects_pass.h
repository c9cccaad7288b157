// The first pass over a class. It builds the class environment in the current level, and enters the names of objects,
// types, variables and channels.
#pragma once

#include "env/context.h"

namespace vek {

void define_class_objects(Context& cx, Class class_expr);

}  // namespace vek
