/*
 * Keeps the bindings in a list from which one that would lead a variable back to itself is left
 * out, so that following variables from one to the next comes to an end.
 */
#include "types/type_variables.h"

#include <algorithm>

namespace vek {

std::optional<PolyBinding> PolyBindings::lookup_poly_binding(int number) const {
  for (const PolyBinding& binding : bindings_)
    if (binding.number == number) return binding;
  return std::nullopt;
}

void PolyBindings::bind(const PolyBinding& binding) {
  if (!occurs(binding.number, binding.type)) bindings_.push_back(binding);
}

bool PolyBindings::same_as(const PolyBindings& other) const {
  return std::ranges::equal(bindings_, other.bindings_, [](const PolyBinding& a, const PolyBinding& b) {
    return a.number == b.number && a.type.same_node(b.type) && a.direction == b.direction;
  });
}

bool PolyBindings::occurs(int number, TypeExpr type) const {
  if (const auto* variable = type.as<type_expr::poly>()) {
    const std::optional<PolyBinding> binding = lookup_poly_binding(variable->number);
    // With 1 bound to a list of 2, an attempt to bind 2 to a list of 1 meets 2 again through 1.
    return variable->number == number || (binding && occurs(number, binding->type));
  }
  bool found = false;
  for_each_component_type(type, [&](TypeExpr component) { found = found || occurs(number, component); });
  return found;
}

}  // namespace vek
