// The objects of `with O, P in C`.
#pragma once

#include "env/context.h"

namespace vek {

// The objects that the clause opens. A repeated name is reported and dropped; an index, an array expression or a
// fitting is reported and taken off.
List<ObjectExpr> check_with_objects(Context& cx, const class_::with& clause);

}  // namespace vek
