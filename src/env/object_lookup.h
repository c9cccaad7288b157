// From object expressions to object entries.
#pragma once

#include <memory>
#include <optional>

#include "env/context.h"
#include "env/found_object.h"

namespace vek {

// Searches the scope, then the parameters of the scheme being checked, then the global objects. Indices, array
// expressions and fittings play no part, and nothing is reported.
FoundObject resolve_object_expr(const Context& cx, ObjectExpr object, View view = from_inside);

// Searches only the scope, or only one class, from outside. The result is null if there is no such object.
ObjectId lookup_object_in_scopes(const Scope& scope, IdOrOp name);
ObjectId lookup_object_in_class(IdOrOp name, ClassEnv env);

// Puts `qualifier` in front: A and B[i].C give A.B[i].C.
ObjectExpr qualify_object_expr(ObjectExpr qualifier, ObjectExpr object);

// Whether the two expressions name one object in the same way, wherever each was written.
bool same_object_expr(ObjectExpr a, ObjectExpr b);

// The objects through which a name is also sought, each once and only if it exists: `with X in with Y in` gives Y,
// X and X.Y. The result is kept for the lookups that follow from the same place.
std::shared_ptr<const OpenedObjects> opened_objects(Context& cx, WithClauses clauses, View view);

}  // namespace vek
