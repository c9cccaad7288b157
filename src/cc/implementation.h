// Implementation conditions: what must be shown for one class to keep all the promises of another.
#pragma once

#include "env/context.h"

namespace vek {

// A conjunction of labelled parts, in the names of the implementing class. Both classes must have been resolved.
ValueExpr implementation_conditions(Context& cx, Pos pos, ClassEnv implemented, ClassEnv implementing);

// Emits, for each parameter of an instantiation, that the class of the actual implements that of the formal.
void cc_actual_parameter_implementations(Context& cx, ParamFits fits);

}  // namespace vek
