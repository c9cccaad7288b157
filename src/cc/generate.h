// The generation pass: walks a resolved class and emits the confidence condition of each construct that needs one,
// after those of its parts.
#pragma once

#include "env/context.h"

namespace vek {

// `top` is the module named on the command line and its parameters; `lower` a module of its context.
enum class Level : std::uint8_t { top, lower };

// Resolves the class checked last, in its scope, and emits its conditions if the options ask for them at this level.
// Once an error has been reported it only says that it cannot.
void generate_confidence_conditions(Context& cx, Class class_expr, Level level);

// The class must have been resolved in the current scope.
void cc_generate_class(Context& cx, Class class_expr);

// For what the resolution pass stored: a type with its restrictions, and an expression in occurrence form.
void cc_generate_type_expr(Context& cx, TypeExpr type);
void cc_generate_value_expr(Context& cx, ValueExpr expr);

// That the indices of each array element in the qualifier lie in the array's index type, innermost first.
void cc_qualification_array_args(Context& cx, const OptQualification& qualification);

}  // namespace vek
