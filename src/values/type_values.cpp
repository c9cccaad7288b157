/*
 * Checks the value expressions embedded in a type by walking its component types recursively and
 * then treating the node itself according to its kind. Typings go through the same walk by way of
 * their written type.
 */
#include "values/type_values.h"

#include "types/qualifiers.h"
#include "types/resolution.h"
#include "values/bindings.h"

namespace vek {
namespace {

void check_qualifier(Context& cx, OptQualification qualifier) {
  if (!qualifier) return;
  if (const FoundObject object = resolve_object_expr(cx, *qualifier)) check_qualifier_object(cx, *qualifier, object);
}

// The typing is defined in a scope of its own before the condition is checked, so that the
// condition can use its names and they end with this call.
void check_subtype_restriction(Context& cx, const type_expr::subtype& subtype) {
  if (!subtype.restriction) return;
  const LocalScope scope(cx);
  define_typing(cx, subtype.typing);
  check_pure_expr(cx, subtype.restriction->pos, type_expr::bool_{}, subtype.restriction->condition);
}

}  // namespace

// Components come before the type that holds them; kinds without value expressions of their own
// add nothing further.
void check_type_expr_values(Context& cx, TypeExpr type) {
  for_each_component_type(type, [&](TypeExpr component) { check_type_expr_values(cx, component); });
  type.match([&](const type_expr::named_type& named) { check_qualifier(cx, name_qualifier(named.name)); },
             [&](const type_expr::function& function) { resolve_access_descs(cx, function.result.accesses); },
             [&](const type_expr::subtype& subtype) { check_subtype_restriction(cx, subtype); }, [](const auto&) {});
}

void check_typing_values(Context& cx, Typing typing) { check_type_expr_values(cx, written_type(typing)); }

void check_typings_values(Context& cx, List<Typing> typings) {
  for (Typing typing : typings) check_typing_values(cx, typing);
}

}  // namespace vek
