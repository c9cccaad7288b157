// Enters value names into the innermost local scope (see LocalScope), or into the current class if none is open.
#pragma once

#include "env/context.h"
#include "env/value_checks.h"

namespace vek {

// The new entry; null, after a message, if the name is taken. The type must be a checked one.
ValueId define_value_id(Context& cx, Pos pos, IdOrOp name, TypeExpr type);

// These resolve the type first, and return it: `y, z : B` gives B >< B. `define_typings` is in env/value_checks.h.
TypeExpr define_binding(Context& cx, Binding binding, TypeExpr type);
TypeExpr define_typing(Context& cx, Typing typing);

// Matches the groups of `f(x)(y)` with the arrows of the checked signature. The result is what the body must meet.
Result define_formal_params(Context& cx, Pos pos, TypeExpr signature, List<FormalFunctionParameter> groups);

// The types as written. A list always gives a product: `x : A, y, z : B` gives A >< (B >< B).
TypeExpr typing_type(Typing typing);
TypeExpr typings_type(List<Typing> typings);

// The entry that the value names pass made for a name that a definition binds, in the innermost local scope or else in
// the current part; null if there is none. Overloaded values of one name are told apart by the positions of their
// names: of `f : Int -> Int` and `f : Bool -> Bool`, the one whose `f` stands there.
ValueId entered_value(const Context& cx, const binding::single& name);

// The checked type with which the first binding of the typing was entered; `any` for a name that was refused.
TypeExpr typing_binding_type(const Context& cx, Typing typing);

}  // namespace vek
