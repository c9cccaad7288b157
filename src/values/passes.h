// The two value passes over a class, and the check of a class as a whole.
#pragma once

#include "env/context.h"

namespace vek {

// The third pass: enters values and axioms, and gives variables and channels their types.
void define_class_values(Context& cx, Class class_expr);

// The fourth pass: checks what the definitions say.
void check_class_values(Context& cx, Class class_expr);

// All four passes, in the current level, which must be empty. The class environment is then `cx.scope.node`.
void check_class(Context& cx, Class class_expr);

}  // namespace vek
