// Questions about the chains that lead from a type through the unions above or below it.
#pragma once

#include <span>

#include "ast/ast.h"

namespace vek {

using Chain = std::span<TypeId const>;

// The first entry of `first` that `second` has too; null if there is none.
TypeId first_common_type(Chain first, Chain second);

// An entry that a chain of each list has; null if there is none.
TypeId find_common_coercion_type(Coercions first, Coercions second);

}  // namespace vek
