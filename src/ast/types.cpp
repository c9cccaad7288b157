#include "ast/types.h"

#include "ast/generic.h"

namespace vek {

using namespace type_expr;

namespace {

// Lets the generic rewrite reach the component types and nothing else.
struct ComponentRewriter {
  FunctionRef<TypeExpr(TypeExpr)> f;

  TypeExpr operator()(TypeExpr component) const { return f(component); }
  Name operator()(Name name) const { return name; }
  ObjectExpr operator()(ObjectExpr qualifier) const { return qualifier; }
  ValueExpr operator()(ValueExpr restriction) const { return restriction; }
  Access operator()(Access access) const { return access; }
};

}  // namespace

std::optional<TypeExpr> set_element(TypeExpr type) {
  if (const auto* set = type.as<fin_set>()) return set->element;
  if (const auto* set = type.as<infin_set>()) return set->element;
  return std::nullopt;
}

std::optional<TypeExpr> list_element(TypeExpr type) {
  if (const auto* list = type.as<fin_list>()) return list->element;
  if (const auto* list = type.as<infin_list>()) return list->element;
  return std::nullopt;
}

std::optional<MapParts> map_parts(TypeExpr type) {
  if (const auto* map = type.as<fin_map>()) return MapParts{map->domain, map->range};
  if (const auto* map = type.as<infin_map>()) return MapParts{map->domain, map->range};
  return std::nullopt;
}

TypeExpr strip_brackets_and_subtypes(TypeExpr type) {
  while (type.is<bracket, subtype>())
    type = type.is<bracket>() ? type.get<bracket>().type : written_type(type.get<subtype>().typing);
  return type;
}

TypeExpr map_component_types(TypeExpr type, FunctionRef<TypeExpr(TypeExpr)> f) {
  return rewrite_children(type, ComponentRewriter{f});
}

void for_each_component_type(TypeExpr type, FunctionRef<void(TypeExpr)> f) {
  map_component_types(type, [&](TypeExpr component) {
    f(component);
    return component;
  });
}

Effects map_accesses(const Effects& effects, FunctionRef<ResolvedAccess(ResolvedAccess)> f) {
  return rewrite_children(effects, f);
}

TypeExpr instantiate_type_for_object(ObjectId object, TypeExpr type) {
  type = map_component_types(type, [&](TypeExpr component) { return instantiate_type_for_object(object, component); });
  const auto* function = type.as<fun>();
  if (!function || function->result.effects.pure()) return type;

  const auto qualify_any_access = [&](ResolvedAccess access) -> ResolvedAccess {
    if (!access.is<resolved_access::any>()) return access;
    return resolved_access::qualany{object_expr::obj_occ{no_position, object}};
  };
  const Result& result = function->result;
  const Effects effects = map_accesses(result.effects, qualify_any_access);
  if (same_nodes(effects, result.effects)) return type;
  return fun{function->parameter, function->arrow, {result.type, effects}};
}

}  // namespace vek
