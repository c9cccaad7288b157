// Maximal types: those without subtype restrictions and without demands to be finite or total.
#pragma once

#include "ast/ast.h"

namespace vek {

// Whether type checking alone shows that a value lies in the type.
bool is_maximal_type(TypeExpr type);

// The maximal type that contains the given one: `Nat-set` gives `Int-infset`.
TypeExpr maximal_type(TypeExpr type);

// What a bracket or the name of an abbreviation stands for; nothing for any other type.
std::optional<TypeExpr> unfolded_once(TypeExpr type);

// The type inside all outer brackets and abbreviations.
TypeExpr unfolded(TypeExpr type);

}  // namespace vek
