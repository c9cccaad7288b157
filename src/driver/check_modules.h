// The check of a whole specification.
#pragma once

#include "env/context.h"

namespace vek {

// Checks the library modules, each after those that it depends on, and then the top module.
void check_modules(Context& cx, LibModule top, List<LibModule> library);

}  // namespace vek
