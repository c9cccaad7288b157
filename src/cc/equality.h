// Recognises what an implementing class states just as the implemented class does.
#pragma once

#include <cstddef>

#include "cc/translation.h"

namespace vek {

// The first term is the implemented class's, already translated. Positions, qualifiers, brackets and abbreviations make
// no difference, but the choice of bound names does. What is not resolved is never the same as anything.
bool same_type(TypeExpr first, TypeExpr second, const Counterparts& fit);
bool same_value_expr(ValueExpr first, ValueExpr second, const Counterparts& fit);
bool same_definition(ValueDefinition first, ValueDefinition second, const Counterparts& fit);

// Equal for any two expressions that are the same.
std::size_t fingerprint(ValueExpr expr);

}  // namespace vek
