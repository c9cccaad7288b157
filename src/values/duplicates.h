// What both halves of an `extend` define. Types and objects have been compared by the objects pass.
#pragma once

#include "env/context.h"

namespace vek {

// Reports each value, variable, channel and axiom of the second half that the first has already.
void check_duplicate_defs(Context& cx, const class_env::extend_env& extend);

}  // namespace vek
