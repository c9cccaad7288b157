/*
 * Finds the type that an entry stands for and, on request, replaces abbreviations at every depth
 * of it.
 */
#include "ast/entries.h"

namespace vek {
namespace {

// Unwinds the outermost name first, then the components: with `T = S-list` and `S = Int`, T
// becomes `Int-list`. A cycle would never end.
TypeExpr expand_abbreviation(TypeExpr type) {
  if (const std::optional<TypeExpr> meaning = abbreviated_type(type)) return expand_abbreviation(*meaning);
  return map_component_types(type, [](TypeExpr component) { return expand_abbreviation(component); });
}

}  // namespace

TypeExpr type_of_type_id(TypeId id) {
  return id->definition.match<TypeExpr>([](const type_definition::abbrev& abbrev) { return abbrev.type; },
                                        [&](type_definition::sort) { return type_expr::defined{id}; },
                                        [](type_definition::undef_type) { return type_expr::any{}; });
}

TypeExpr abbreviation_expansion(TypeId id) { return expand_abbreviation(type_of_type_id(id)); }

}  // namespace vek
