/*
 * Applies a callback to the types or accesses directly inside a type, by handing small overload
 * sets to the generic traversal of children. Going deeper is left to the callback.
 * instantiate_type_for_object does so: it recurses through the components first, then rewrites the
 * effects of a checked function type.
 */
#include "ast/types.h"

#include "ast/generic.h"

namespace vek {

using namespace type_expr;

namespace {

// Lets the generic rewrite reach the component types and nothing else.
struct ComponentRewriter {
  FunctionRef<TypeExpr(TypeExpr)> f;

  TypeExpr operator()(TypeExpr component) const { return f(component); }
  // Handing back the same term counts as no change, so this part is kept as it is.
  Name operator()(Name name) const { return name; }
  ObjectExpr operator()(ObjectExpr qualifier) const { return qualifier; }
  ValueExpr operator()(ValueExpr restriction) const { return restriction; }
  Access operator()(Access access) const { return access; }
};

// The same reach for a walk that only looks, and so compares and rebuilds nothing on its way back.
struct ComponentVisitor {
  FunctionRef<void(TypeExpr)> f;

  void operator()(TypeExpr component) const { f(component); }
  void operator()(Name /*name*/) const {}
  void operator()(ObjectExpr /*qualifier*/) const {}
  void operator()(ValueExpr /*restriction*/) const {}
  void operator()(Access /*access*/) const {}
};

}  // namespace

TypeExpr map_component_types(TypeExpr type, FunctionRef<TypeExpr(TypeExpr)> f) {
  return rewrite_children(type, ComponentRewriter{f});
}

void for_each_component_type(TypeExpr type, FunctionRef<void(TypeExpr)> f) { fold_children(type, ComponentVisitor{f}); }

Effects map_accesses(const Effects& effects, FunctionRef<ResolvedAccess(ResolvedAccess)> f) {
  return rewrite_children(effects, f);
}

TypeExpr instantiate_type_for_object(ObjectId object, TypeExpr type) {
  // Function types nested inside are finished before the effects of this one are looked at.
  type = map_component_types(type, [&](TypeExpr component) { return instantiate_type_for_object(object, component); });
  const auto* function = type.as<fun>();
  if (!function || function->result.effects.pure()) return type;

  const auto qualify_any_access = [&](ResolvedAccess access) -> ResolvedAccess {
    if (!access.is<resolved_access::any>()) return access;
    // For object O, `read any` becomes `read O.any`; accesses already tied to an entry or object
    // stay.
    return resolved_access::qualany{object_expr::obj_occ{no_position, object}};
  };
  const Result& result = function->result;
  const Effects effects = map_accesses(result.effects, qualify_any_access);
  // Returning the same node lets an enclosing call see that nothing changed and keep its own node
  // too.
  if (same_nodes(effects, result.effects)) return type;
  return fun{function->parameter, function->arrow, {result.type, effects}};
}

}  // namespace vek
