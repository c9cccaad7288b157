// The algebra of accesses. Variables, channels and objects are compared by their entries, never by their qualifiers.
#pragma once

#include "env/context.h"

namespace vek {

// Whether the list has the same variable, channel or object, or `free`. Nothing but `free` covers `any`.
bool access_covered(ResolvedAccess access, Accesses accesses);

// What `second` does not cover of `first`, then all of `second`.
Accesses union_accesses(Accesses first, Accesses second);

// `union_accesses` for each mode.
Effects union_effects(const Effects& first, const Effects& second);

// Whether one of the declared accesses permits the one found. A declared `any` permits what the current scope holds.
bool access_within_some(const Context& cx, ResolvedAccess found, Accesses declared);

// Whether all that is found is permitted. What may be written may also be read.
bool effects_fit(const Context& cx, const Effects& found, const Effects& declared);

}  // namespace vek
