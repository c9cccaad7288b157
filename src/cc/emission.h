// The one place that prints a confidence condition.
#pragma once

#include <string_view>

#include "env/context.h"

namespace vek {

// Simplifies the condition and, unless nothing is left to prove, counts it and prints it under its position and label.
void emit_confidence_condition(Context& cx, Pos pos, std::string_view label, ValueExpr condition);

}  // namespace vek
