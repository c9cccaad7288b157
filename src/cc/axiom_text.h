// The text of an axiom, including those that type definitions imply.
#pragma once

#include "env/context.h"

namespace vek {

// In resolved form. A declared axiom must have been resolved; an implied one is written out when it is first asked for,
// on the heap of its entry: the first to ask may be a condition of one declaration, whose heap ends once it is printed.
ValueExpr axiom_text(Context& cx, AxiomId axiom);

}  // namespace vek
