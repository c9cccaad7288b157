// The algebra of accesses. Variables, channels and objects are compared by their entries, never by their qualifiers.
#pragma once

#include "env/context.h"

namespace vek {

// Whether the list has the same variable, channel or object, or `free`. Nothing but `free` covers `any`.
bool access_covered(ResolvedAccess access, Accesses accesses);

// What `second` does not cover of `first`, then all of `second`.
Accesses union_accesses(Accesses first, Accesses second);

// `union_accesses` for each mode, of effects that both reach some variable or channel.
Effects union_impure_effects(const Effects& first, const Effects& second);

// `union_accesses` for each mode. Most values reach no variable or channel, and the union of those is the other side,
// found without a call: `union_accesses` with nothing returns the list it is given.
inline Effects union_effects(const Effects& first, const Effects& second) {
  if (first.pure()) return second;
  if (second.pure()) return first;
  return union_impure_effects(first, second);
}

// Whether one of the declared accesses permits the one found. A declared `any` permits what the current scope holds.
bool access_within_some(const Context& cx, ResolvedAccess found, Accesses declared);

// Whether all that is found is permitted. What may be written may also be read.
bool effects_fit(const Context& cx, const Effects& found, const Effects& declared);

}  // namespace vek
