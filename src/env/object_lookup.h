// From object expressions to object entries.
#pragma once

#include <optional>

#include "env/context.h"

namespace vek {

// From where a lookup sees the classes that it searches.
struct View {
  bool ownenv;    // from inside the class: its own hidings and renamings do not apply, and its with-objects do
  bool ownclass;  // inside an instantiated scheme, the formal parameters are visible and the classes around it are not
};
inline constexpr View from_inside{true, true};
inline constexpr View from_outside{false, false};

struct FoundObject {
  ObjectId id = nullptr;
  const ParamFit* fit = nullptr;  // if the name is that of a formal parameter, which stands for the object

  explicit operator bool() const { return id != nullptr; }

  // What the object calls the item that is written after the dot.
  IdOrOp item_name(IdOrOp written) const;

  // Present if the name is that of an array. After `S(O[7])`, the parameter is what its formal is, whatever O is.
  std::optional<TypeExpr> index_type() const;
};

// Searches the scope, then the parameters of the scheme being checked, then the global objects. Indices, array
// expressions and fittings play no part, and nothing is reported.
FoundObject resolve_object_expr(const Context& cx, ObjectExpr object, View view = from_inside);

// Searches only the scope, or only one class, from outside. The result is null if there is no such object.
ObjectId lookup_object_in_scopes(const Scope& scope, IdOrOp name);
ObjectId lookup_object_in_class(IdOrOp name, ClassEnv env);

// Puts `qualifier` in front: A and B[i].C give A.B[i].C.
ObjectExpr qualify_object_expr(ObjectExpr qualifier, ObjectExpr object);

// The objects through which a name is also sought. `with X in with Y in` gives Y, X and X.Y.
List<ObjectExpr> opened_objects(const Context& cx, WithClauses clauses, View view);

}  // namespace vek
