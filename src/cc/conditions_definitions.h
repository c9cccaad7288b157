// The conditions of implicit values and of functions: that a value of the type can meet the restriction, and that each
// result lies in the result type.
#pragma once

#include "env/context.h"

namespace vek {

// x : T :- p gives `exists x : T :- p`.
ValueExpr implicit_value_condition(Pos pos, Typing typing, Restriction restriction);

// From the resolved type and definition in the entry: `all x : A :- f(x) in R`, with the precondition as hypothesis.
ValueExpr explicit_function_condition(Context& cx, Pos pos, ValueId function);

// `all x : A :- exists r : R :- post`, for a function that has no effects and names its result.
ValueExpr implicit_function_condition(Context& cx, Pos pos, ValueId function);

}  // namespace vek
