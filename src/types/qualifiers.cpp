/*
 * Checks the object expressions that qualify a name, and resolves them to the objects they denote.
 * The checks run through one `QualifierCheck`, whose methods call each other down the wrappers of
 * an expression: an applied object is asked for its parameter type, which its indices are then
 * checked against. Errors go to the context, which also holds the last index list that passed.
 * Resolving is a separate walk that rebuilds the expression and reports nothing itself.
 */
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
  const CheckedIndex& last = cx.cache.last_index;
  if (last.indices.same_node(indices) && last.type.same_node(type) && same_place(last.scope, cx.scope)) return;

  const int errors_before = cx.diagnostics.error_count();
  // A single index is checked by itself, while several, such as 1 and 2, form one product that
  // must fit the whole parameter type.
  check_pure_expr(cx, pos, type, indices.is_singleton() ? indices.front() : value_expr::product{pos, indices});
  // Remembered only if the check added no error, so a faulty index never counts as a success. The
  // scope is kept too, as the same indices may denote other things elsewhere.
  if (cx.diagnostics.error_count() == errors_before) cx.cache.last_index = {indices, type, cx.scope};
}

// Every wrapper of a chain `O[1][1].x` reports at the position of its innermost object, found here once: finding it
// again at each index would take quadratic time.
struct QualifierCheck {
  Context& cx;
  FoundObject object;
  Pos pos;

  // A bare name passes only if its object has no index type; an array expression must be applied
  // first.
  void check_qualifier(ObjectExpr qualifier) {
    if (const auto* fitting = qualifier.as<obj_fit>())
      check_qualifier(fitting->object);
    else if (const auto* element = qualifier.as<obj_appl>())
      check_element(*element);
    else if (qualifier.is<obj_array>() || object.index_type())
      cx.error(pos) << "Only element object expressions may be used as qualifiers";
  }

  std::optional<TypeExpr> param_type(ObjectExpr expr) {
    return expr.match<std::optional<TypeExpr>>([&](const obj_fit& fitting) { return param_type(fitting.object); },
                                               [&](const obj_array& array) { return check_array_expr(array); },
                                               [&](const obj_appl& element) {
                                                 // An element has no parameter left. For `O[1][2]`,
                                                 // index 1 is checked here against O's index type,
                                                 // then the caller reports that the object is not an
                                                 // array and leaves 2 unchecked.
                                                 check_element(element);
                                                 return std::nullopt;
                                               },
                                               [&](const auto&) { return object.index_type(); });
  }

  void check_element(const obj_appl& element) {
    if (const std::optional<TypeExpr> type = param_type(element.object))
      check_index(cx, pos, element.indices, *type);
    else
      cx.error(pos) << "Object " << object.id->name << " is not an array object";
  }

  TypeExpr check_array_expr(const obj_array& array) {
    const TypeExpr type = resolve_type_expr(cx, merge_typings(array.typings).type);
    check_typings_values(cx, array.typings);
    // Opened only after the typings are resolved and checked, so that they cannot refer to the
    // parameters they define, while the body below can.
    const LocalScope scope(cx);
    define_typings(cx, array.typings);
    check_qualifier(array.object);
    return type;
  }
};

}  // namespace

void check_qualifier_object(Context& cx, ObjectExpr qualifier, FoundObject object) {
  QualifierCheck{cx, object, object_expr_pos(qualifier)}.check_qualifier(qualifier);
}

std::optional<TypeExpr> object_param_type(Context& cx, ObjectExpr expr, FoundObject object) {
  return QualifierCheck{cx, object, object_expr_pos(expr)}.param_type(expr);
}

ObjectExpr resolve_qualifier_object(const Context& cx, ObjectExpr qualifier, ObjectChain around) {
  if (const auto inner = wrapped_object(qualifier))
    return rewrapped(qualifier, resolve_qualifier_object(cx, *inner, around));
  const auto* named = qualifier.as<obj_name>();
  if (!named) return qualifier;

  const Pos pos = name_pos(named->name);
  const FoundObject object = resolve_object_expr(cx, qualifier);
  // An unresolved name falls back to the last object of `around`, or stays as written if there is
  // none.
  if (!object) return around.empty() ? qualifier : obj_occ{pos, around.back()};
  if (const OptQualification holder = name_qualifier(named->name)) return qual_occ{pos, *holder, object.id};
  return obj_occ{pos, object.id};
}

}  // namespace vek
