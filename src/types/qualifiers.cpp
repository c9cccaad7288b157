#include "types/qualifiers.h"

#include "env/value_checks.h"
#include "types/resolution.h"

namespace vek {

using namespace object_expr;

namespace {

bool same_place(const Scope& a, const Scope& b) {
  return a.node.same_node(b.node) && a.path.same_node(b.path) && a.locals.same_node(b.locals) && a.outer == b.outer;
}

// A lookup checks its qualifier at every level that it passes, and a name is looked up both as a variable and as a
// value. Without remembering the last success, `R[R[R[1].k].k].k` would take exponential time.
void check_index(Context& cx, Pos pos, List<ValueExpr> indices, TypeExpr type) {
  const CheckedIndex& last = cx.last_checked_index;
  if (last.indices.same_node(indices) && last.type.same_node(type) && same_place(last.scope, cx.scope)) return;

  const int errors_before = cx.diagnostics.error_count();
  check_pure_expr(cx, pos, type, indices.is_singleton() ? indices.front() : value_expr::product{pos, indices});
  if (cx.diagnostics.error_count() == errors_before) cx.last_checked_index = {indices, type, cx.scope};
}

void check_element(Context& cx, const obj_appl& element, FoundObject object) {
  const Pos pos = object_expr_pos(element.object);
  if (const std::optional<TypeExpr> type = object_param_type(cx, element.object, object))
    check_index(cx, pos, element.indices, *type);
  else
    cx.error(pos) << "Object " << object.id->name << " is not an array object";
}

TypeExpr check_array_expr(Context& cx, const obj_array& array, FoundObject object) {
  const TypeExpr type = resolve_type_expr(cx, merge_typings(array.typings).type);
  const LocalScope scope(cx);
  define_typings(cx, array.typings);
  check_qualifier_object(cx, array.object, object);
  return type;
}

}  // namespace

void check_qualifier_object(Context& cx, ObjectExpr qualifier, FoundObject object) {
  if (const auto* fitting = qualifier.as<obj_fit>())
    check_qualifier_object(cx, fitting->object, object);
  else if (const auto* element = qualifier.as<obj_appl>())
    check_element(cx, *element, object);
  else if (qualifier.is<obj_array>() || object.index_type())
    cx.error(object_expr_pos(qualifier)) << "Only element object expressions may be used as qualifiers";
}

std::optional<TypeExpr> object_param_type(Context& cx, ObjectExpr expr, FoundObject object) {
  return expr.match<std::optional<TypeExpr>>(
      [&](const obj_fit& fitting) { return object_param_type(cx, fitting.object, object); },
      [&](const obj_array& array) { return check_array_expr(cx, array, object); },
      [&](const obj_appl& element) {
        check_element(cx, element, object);
        return std::nullopt;
      },
      [&](const auto&) { return object.index_type(); });
}

ObjectExpr resolve_qualifier_object(const Context& cx, ObjectExpr qualifier, ObjectChain around) {
  if (const auto inner = wrapped_object(qualifier))
    return rewrapped(qualifier, resolve_qualifier_object(cx, *inner, around));
  const auto* named = qualifier.as<obj_name>();
  if (!named) return qualifier;

  const Pos pos = name_pos(named->name);
  const FoundObject object = resolve_object_expr(cx, qualifier);
  if (!object) return around.empty() ? qualifier : obj_occ{pos, around.back()};
  if (const OptQualification holder = name_qualifier(named->name)) return qual_occ{pos, *holder, object.id};
  return obj_occ{pos, object.id};
}

}  // namespace vek
