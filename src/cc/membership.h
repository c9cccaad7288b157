// The conditions that a value lies in a type, and that a subtype has a value.
#pragma once

#include "env/context.h"

namespace vek {

// What remains to be shown of a resolved value whose type is compatible with `type`. The result is not simplified, and
// has `no_val` wherever nothing remains.
ValueExpr value_in_type_condition(Context& cx, ValueExpr value, TypeExpr type);

// {| x : T :- p |} gives `exists x : T :- p`.
ValueExpr subtype_nonempty_condition(const type_expr::subtype& subtype);

}  // namespace vek
