// Scheme instantiations: the pairing of formal and actual parameters.
#pragma once

#include <vector>

#include "env/context.h"

namespace vek {

// All of these work on the current part, which is the one that `use` stands for.

// Wraps the part, which the scheme's declarations are about to enter.
void begin_instantiation(Context& cx, const class_::instantiation& use, SchemeId scheme);

// A scheme whose class is an instantiation, as in `scheme S2(X : E) = S1(X)`, has its wrapper put around that of its
// own instantiation. These take the part apart into the wrapper of `use`, with what it wraps, and the wrappers around
// that one, innermost last; and put one of those back around the part.
std::vector<ClassEnv> take_wrappers_around(ClassEnv& part, const class_::instantiation& use);
ClassEnv put_back(ClassEnv wrapper, ClassEnv part);
ClassEnv inside_wrapper(ClassEnv wrapper);
bool is_wrapper_of(ClassEnv wrapper, const class_::instantiation& use);

// Finds the actual objects and records them in the wrapper. Reports those not found, and a difference in number.
void match_params(Context& cx, const class_::instantiation& use, SchemeId scheme);

// What `match_params` recorded.
ParamFits param_fits(const Context& cx, const class_::instantiation& use);

// The scope in which the actual parameters are written. It has nothing of the scheme's class.
Scope scope_around(const Context& cx, const class_::instantiation& use);

}  // namespace vek
