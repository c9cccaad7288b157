// What a lookup of an object finds, and from where it looks.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "env/scope.h"

namespace vek {

// From where a lookup sees the classes that it searches.
struct View {
  bool ownenv;    // from inside the class: its own hidings and renamings do not apply, and its with-objects do
  bool ownclass;  // inside an instantiated scheme, the formal parameters are visible and the classes around it are not

  bool operator==(const View&) const = default;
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

// An object of a with clause, as written and as found.
struct OpenedObject {
  ObjectExpr expr;
  FoundObject object;
};

using OpenedObjects = std::vector<OpenedObject>;

// The objects that the with clauses of a part open, as last found from one place: a lookup passes many parts, and
// asks for them at each.
struct OpenedAt {
  WithClauses clauses;
  Scope place;
  View view;
  std::shared_ptr<const OpenedObjects> objects;
};

}  // namespace vek
