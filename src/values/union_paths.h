// The coercion chains through unions of unions. The types pass has entered only the single steps.
#pragma once

#include "env/context.h"

namespace vek {

// Replaces the step between the union and its choice, in each direction, by all paths that begin with it. Reports the
// types that can be reached in two ways, and the unions that are among their own choices.
void complete_coercion_paths(Context& cx, TypeId union_id, TypeId choice);

}  // namespace vek
