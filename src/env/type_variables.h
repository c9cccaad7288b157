// The numbers of the type variables that vekck makes up, which messages show as poly(N). Each is named once here, and
// the enumeration numbers them, so no two share a number.
#pragma once

#include "ast/types.h"

namespace vek {

enum class TypeVariable : int {
  // Those of the predefined operators, by the operator and the meaning that has them. 3 would be that of `==`, which
  // has no predefined meaning.
  equal = 1,
  not_equal,
  superset = 4,
  subset,
  superset_or_equal,
  subset_or_equal,
  member,
  not_member,
  set_difference,
  map_removal_key,
  map_removal_value,
  concatenation,
  set_union,
  map_union_key,
  map_union_value,
  override_key,
  override_value,
  function_composition_middle,
  function_composition_result,
  function_composition_argument,
  map_composition_middle,
  map_composition_result,
  map_composition_argument,
  intersection,
  elements,
  head,
  tail,
  domain_key,
  domain_value,
  range_key,
  range_value,
  map_limitation_key,
  map_limitation_value,
  // That of both sides of `a is b`.
  equivalence = 99,
  // Instantiations hand out numbers from here upward.
  first_fresh = 100,
};

static_assert(TypeVariable::map_limitation_value < TypeVariable::equivalence);

constexpr int type_variable_number(TypeVariable variable) { return static_cast<int>(variable); }

inline TypeExpr type_variable(TypeVariable variable) { return type_expr::poly{type_variable_number(variable)}; }

}  // namespace vek
