// The resolution pass: ties every name and operator of a checked class to the entry it means, and stores the resolved
// copies of value definitions, variable initialisations and axioms in their entries.
#pragma once

#include "env/context.h"

namespace vek {

// The scope must be the one in which the class was checked. Instantiations of schemes in it have their parameter
// conditions emitted here. Nothing else is reported.
void cc_resolve_class(Context& cx, Class class_expr);

// The entry that the value names pass made for a name that a definition of the class binds, or null. Overloaded values
// of one name are told apart by the positions of their names: of `f : Int -> Int` and `f : Bool -> Bool`, the one
// whose `f` stands there. The name's own entries are found through the index by name, which the check has made.
ValueId defined_value(const Context& cx, const binding::single& name);

}  // namespace vek
