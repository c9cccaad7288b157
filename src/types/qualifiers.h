// Object expressions before a dot, and their array indices.
#pragma once

#include <optional>

#include "env/object_lookup.h"

namespace vek {

// Only an element can qualify a name: an array needs an index of its type, and any other object takes none.
void check_qualifier_object(Context& cx, ObjectExpr qualifier, FoundObject object);

// The index type of the expression, if it is an array. Checks the indices on the way.
std::optional<TypeExpr> object_param_type(Context& cx, ObjectExpr expr, FoundObject object);

// The qualifier with its name resolved, for an entry inside the objects `around`. Where the name is not visible, as
// when it was written in another scope or found through `with`, it is the innermost of those objects; it stays as
// written while they are not yet known.
ObjectExpr resolve_qualifier_object(const Context& cx, ObjectExpr qualifier, ObjectChain around = {});

}  // namespace vek
