// Resolves what a type holds: type names, qualifiers, and the value expressions in restrictions and array indices.
#pragma once

#include "env/context.h"

namespace vek {

TypeExpr cc_resolve_type_expr(Context& cx, TypeExpr type);

Typing cc_resolve_typing(Context& cx, Typing typing);
List<Typing> cc_resolve_typings(Context& cx, List<Typing> typings);

// The qualifier of an entry that lies inside the objects `chain`. Its names are matched to the chain from the inside
// out, so they need not be visible here.
ObjectExpr cc_resolve_object_expr(Context& cx, ObjectExpr object, ObjectChain chain);

}  // namespace vek
