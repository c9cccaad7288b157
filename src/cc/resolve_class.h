// The resolution pass: ties every name and operator of a checked class to the entry it means, and stores the resolved
// copies of value definitions, variable initialisations and axioms in their entries.
#pragma once

#include "env/context.h"

namespace vek {

// The scope must be the one in which the class was checked. Instantiations of schemes in it have their parameter
// conditions emitted here. Nothing else is reported.
void cc_resolve_class(Context& cx, Class class_expr);

}  // namespace vek
