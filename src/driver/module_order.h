// The order in which library modules are checked: each after all that its context names.
#pragma once

#include "ast/ast.h"
#include "support/function_ref.h"

namespace vek {

// Goes over the modules in passes, the first in the given order and each later one backwards over those put off by the
// pass before, and visits every module that no longer waits for another. A pass that visits none is fatal: the modules
// left depend on each other, on the top module, or on a name that no file declares.
void for_each_in_dependency_order(List<LibModule> library, FunctionRef<void(LibModule)> visit);

// Fatal if there is no such order.
void check_dependency_cycles(List<LibModule> library);

}  // namespace vek
