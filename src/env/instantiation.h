// Scheme instantiations: the pairing of formal and actual parameters.
#pragma once

#include "env/context.h"

namespace vek {

// All of these work on the current part, which is the one that `use` stands for.

// Wraps the part, which the scheme's declarations are about to enter.
void begin_instantiation(Context& cx, const class_::instantiation& use, SchemeId scheme);

// Finds the actual objects and records them in the wrapper. Reports those not found, and a difference in number.
void match_params(Context& cx, const class_::instantiation& use, SchemeId scheme);

// What `match_params` recorded.
ParamFits param_fits(const Context& cx, const class_::instantiation& use);

// The scope in which the actual parameters are written. It has nothing of the scheme's class.
Scope scope_around(const Context& cx, const class_::instantiation& use);

}  // namespace vek
