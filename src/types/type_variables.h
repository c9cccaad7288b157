// What the type variables of a predefined operator stand for, while one pair of types is being related.
#pragma once

#include <cstddef>

#include "support/small_vector.h"
#include "types/relation.h"

namespace vek {

struct PolyBinding {
  int number;
  TypeExpr type;
  Direction direction;  // of the side that the type came from
};

class PolyBindings {
 public:
  std::optional<PolyBinding> lookup_poly_binding(int number) const;

  // A variable stays unbound if the type contains it. The elements in `tl <.tl <..>.>` would otherwise be lists of
  // themselves.
  void bind(const PolyBinding& binding);

  std::size_t size() const { return bindings_.size(); }

  // The same variables bound to the same type terms, in the same order.
  bool same_as(const PolyBindings& other) const;

 private:
  bool occurs(int number, TypeExpr type) const;

  SmallVector<PolyBinding, 3> bindings_;  // as many as one predefined operator has, held without allocating
};

}  // namespace vek
