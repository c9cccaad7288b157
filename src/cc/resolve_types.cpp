#include "cc/resolve_types.h"

#include <algorithm>

#include "ast/generic.h"
#include "cc/resolve_parts.h"
#include "cc/resolve_values.h"
#include "env/object_lookup.h"
#include "env/value_checks.h"
#include "types/name_lookup.h"
#include "types/qualifiers.h"
#include "types/resolution.h"
#include "types/shapes.h"
#include "values/kept_results.h"

namespace vek {

using namespace object_expr;

namespace {

ResolvedAccess cc_resolve_access(Context& cx, ResolvedAccess access) {
  using namespace resolved_access;
  return access.match<ResolvedAccess>(
      [&](const variable& one) -> ResolvedAccess {
        if (!one.qualification) return access;
        return variable{one.id, cc_resolve_object_expr(cx, *one.qualification, enclosing_objects(one.id))};
      },
      [&](const channel& one) -> ResolvedAccess {
        if (!one.qualification) return access;
        return channel{one.id, cc_resolve_object_expr(cx, *one.qualification, enclosing_objects(one.id))};
      },
      [&](const auto&) { return access; });
}

// {| x : T :- p |}: the restriction sees x.
TypeExpr cc_resolve_subtype(Context& cx, const type_expr::subtype& subtype) {
  if (!subtype.restriction) return subtype;
  const Typing typing = cc_resolve_typing(cx, subtype.typing);
  const DifferentBindings restricted(cx);
  const LocalScope scope(cx);
  define_typings(cx, {typing});
  return type_expr::subtype{typing, cc_resolve_restriction(cx, subtype.restriction)};
}

TypeExpr cc_resolve_named_type(Context& cx, const type_expr::named_type& named) {
  const TypeId id = lookup_type_name(cx, named.name);
  if (!id) return named;
  const OptQualification qualifier = name_qualifier(named.name);
  if (!qualifier) return type_expr::defined{id};
  return type_expr::defined{id, cc_resolve_object_expr(cx, *qualifier, enclosing_objects(id))};
}

// The chain without its last object, which the innermost name of a qualifier stands for.
std::pair<ObjectChain, ObjectId> split_last_object_id(ObjectChain chain) {
  ListBuilder<ObjectId> rest;
  for (; !chain.tail().empty(); chain = chain.tail()) rest.push_back(chain.front());
  return {rest.finish(), chain.front()};
}

// A qualifier with more names than the entry has enclosing objects names the outer ones from here.
ObjectExpr object_beyond_chain(const Context& cx, Pos pos, ObjectExpr object) {
  const FoundObject found = resolve_object_expr(cx, object);
  return found ? ObjectExpr(obj_occ{pos, found.id}) : object;
}

ObjectExpr cc_resolve_outer_object(Context& cx, ObjectExpr object, ObjectChain chain);
ObjectExpr cc_resolve_object_names(Context& cx, ObjectExpr object, ObjectChain chain);

ObjectExpr cc_resolve_object_name(Context& cx, ObjectExpr object, Name name, ObjectChain chain) {
  if (chain.empty()) return object_beyond_chain(cx, name_pos(name), object);
  const auto [rest, last] = split_last_object_id(chain);
  if (const auto* qualified = name.as<name::qual_name>())
    return qual_occ{qualified->pos, cc_resolve_outer_object(cx, qualified->object, rest), last};
  return obj_occ{name_pos(name), last};
}

// The index type of what `O[i]` applies: an array expression's typings, else the array entry that O stands for.
TypeExpr applied_index_type(Context& cx, ObjectExpr applied, ObjectChain chain) {
  if (const auto* fitting = applied.as<obj_fit>()) return applied_index_type(cx, fitting->object, chain);
  if (const auto* array = applied.as<obj_array>()) return cc_resolve_type_expr(cx, merge_typings(array->typings).type);
  ObjectId object = chain.empty() ? nullptr : chain.back();
  if (applied.is<obj_occ, qual_occ>()) object = object_expr_id(applied);
  if (!object || !object->index_type) no_rule_applicable();
  return *object->index_type;
}

// Whether every name in the expression can be seen from here. The indices of `{R[i].v | i : Int}` in an access are
// not: only the element is kept, without the typing of i.
bool names_visible(Context& cx, ValueExpr expr) {
  if (const auto* named = expr.as<value_expr::named_val>())
    return lookup_variable_name(cx, named->name) || !collect_value_ids(cx, named->name).empty();
  bool visible = true;
  fold_children(expr, [&](ValueExpr inner) { visible = visible && names_visible(cx, inner); });
  return visible;
}

// O[i, j] takes its indices against the index type of the array, a product of two.
List<ValueExpr> cc_resolve_indices(Context& cx, const obj_appl& element, ObjectChain chain) {
  const List<ValueExpr> indices = element.indices;
  if (!std::ranges::all_of(indices, [&](ValueExpr index) { return names_visible(cx, index); })) return indices;
  const TypeExpr index_type = applied_index_type(cx, element.object, chain);
  if (indices.is_singleton()) return {cc_resolve_value_expr(cx, indices.front(), index_type)};
  const auto& product = as_product_type(cx, index_type, indices.length()).get<type_expr::product>();
  return cc_resolve_value_exprs_pairwise(cx, indices, product.components);
}

// Whether value checking would accept the object as the qualifier of a name. It checks only the qualifier before the
// last dot: the R[1] of R[1].B but not that of R[1].B.x, where R[true] would pass as well.
bool passes_qualifier_check(Context& cx, ObjectExpr object, ObjectChain chain) {
  const Trial trial(cx.diagnostics);
  check_qualifier_object(cx, object, FoundObject{chain.back()});
  return trial.passed();
}

// The object before the last dot but one, as R[i] in R[i].B.x. Where value checking would not accept it as a
// qualifier, only its names are resolved: its indices and typings stay as written.
ObjectExpr cc_resolve_outer_object(Context& cx, ObjectExpr object, ObjectChain chain) {
  if (chain.empty() || passes_qualifier_check(cx, object, chain)) return cc_resolve_object_expr(cx, object, chain);
  return cc_resolve_object_names(cx, object, chain);
}

ObjectExpr cc_resolve_object_names(Context& cx, ObjectExpr object, ObjectChain chain) {
  if (const auto inner = wrapped_object(object)) return rewrapped(object, cc_resolve_object_names(cx, *inner, chain));
  return cc_resolve_object_expr(cx, object, chain);
}

}  // namespace

// A function type as written, as in `all g : Int -> Int :- ...`, becomes the checked one. Left as written, it would
// be the same as no other type, not even itself in another class, and give no conditions of its own.
TypeExpr cc_resolve_type_expr(Context& cx, TypeExpr type) {
  using namespace type_expr;
  if (type.is<defined>()) return type;
  if (type.is<function>()) return cc_resolve_type_expr(cx, resolve_type_expr(cx, type));
  if (const auto* named = type.as<named_type>()) return cc_resolve_named_type(cx, *named);
  if (const auto* restricted = type.as<subtype>()) return cc_resolve_subtype(cx, *restricted);
  type = map_component_types(type, [&](TypeExpr component) { return cc_resolve_type_expr(cx, component); });
  const auto* resolved = type.as<fun>();
  if (!resolved || resolved->result.effects.pure()) return type;
  const Effects effects =
      map_accesses(resolved->result.effects, [&](ResolvedAccess access) { return cc_resolve_access(cx, access); });
  if (same_nodes(effects, resolved->result.effects)) return type;
  return fun{resolved->parameter, resolved->arrow, {resolved->result.type, effects}};
}

Typing cc_resolve_typing(Context& cx, Typing typing) {
  return typing.match<Typing>(
      [&](const typing::single& single) {
        return typing::single{single.pos, single.binding, cc_resolve_type_expr(cx, single.type)};
      },
      [&](const typing::multiple& multiple) {
        return typing::multiple{multiple.pos, multiple.bindings, cc_resolve_type_expr(cx, multiple.type)};
      });
}

List<Typing> cc_resolve_typings(Context& cx, List<Typing> typings) {
  return map_list(typings, [&](Typing typing) { return cc_resolve_typing(cx, typing); });
}

ObjectExpr cc_resolve_object_expr(Context& cx, ObjectExpr object, ObjectChain chain) {
  return object.match<ObjectExpr>(
      [&](const obj_name& named) { return cc_resolve_object_name(cx, object, named.name, chain); },
      [&](const obj_appl& element) {
        const List<ValueExpr> indices = cc_resolve_indices(cx, element, chain);
        return obj_appl{cc_resolve_object_expr(cx, element.object, chain), indices};
      },
      [&](const obj_array& array) {
        const List<Typing> typings = cc_resolve_typings(cx, array.typings);
        const DifferentBindings indices(cx);
        const LocalScope scope(cx);
        define_typings(cx, typings);
        return obj_array{typings, cc_resolve_object_expr(cx, array.object, chain)};
      },
      [&](const obj_fit& fitting) {
        return obj_fit{cc_resolve_object_expr(cx, fitting.object, chain), fitting.renamings};
      },
      [&](const qual_occ& qualified) {
        return qual_occ{qualified.pos, cc_resolve_object_expr(cx, qualified.object, enclosing_objects(qualified.id)),
                        qualified.id};
      },
      [&](const obj_occ&) { return object; });
}

}  // namespace vek
