#include "types/translation.h"

#include "env/adapts.h"
#include "types/name_lookup.h"

namespace vek {

using object_expr::obj_occ;
using resolved_access::qualany;

namespace {

// What an actual object has in the place of an entry of the formal's class.
template <class Id>
struct Counterpart {
  Id entry = nullptr;
  bool hidden = false;        // the formal's class does not show the entry
  ObjectId holder = nullptr;  // if so, the counterpart of the innermost object around it that is shown
};

// The name under which the users of the class find one of its own entries.
template <class Id>
std::optional<IdOrOp> name_outside_class_env(Context& cx, Id entry, ClassEnv env) {
  const std::optional<IdOrOp> name = name_outside_adapts(entry->name, outermost_adapts(env));
  if (!name) return std::nullopt;
  // The first half of an `extend` may have hidden or renamed the entry, and left its name to another.
  Id meant = lookup_from_outside<Id>(cx, Scope{env}, *name);
  return meant && meant != entry ? std::nullopt : name;
}

// `formal` holds the entry, at any depth. The fitting applies to the outermost name only.
template <class Id>
Counterpart<Id> find_counterpart(Context& cx, Id entry, ClassEnv formal, ClassEnv actual, Adapts fitting) {
  if (declares(formal, entry)) {
    const std::optional<IdOrOp> name = name_outside_class_env(cx, entry, formal);
    if (!name) return {.hidden = true};
    return {lookup_from_outside<Id>(cx, Scope{actual}, apply_renames(*name, fitting))};
  }
  ObjectId holder = embedded_holder(entry, formal);
  const Counterpart<ObjectId> outer = find_counterpart(cx, holder, formal, actual, fitting);
  if (!outer.entry) return {.hidden = outer.hidden};

  Counterpart<Id> inner = find_counterpart(cx, entry, holder->outer_env, outer.entry->outer_env, {});
  if (inner.hidden && !inner.holder) inner.holder = outer.entry;
  return inner;
}

template <class Id>
Counterpart<Id> map_to_actual(Context& cx, Id entry, const ParamFit& fit) {
  return find_counterpart(cx, entry, fit.formal->outer_env, fit.actual->outer_env, fit.renamings);
}

}  // namespace

template <class Id>
const ParamFit* Translation::parameter_with(Id entry) const {
  if (in_class_env(entry, own_.formal->outer_env)) return &own_;
  for (const ParamFit& fit : fits_)
    if (in_class_env(entry, fit.formal->outer_env)) return &fit;
  return nullptr;
}

TypeExpr Translation::instantiate_type_expr(TypeExpr type) {
  return last_instantiated_(type, [&](TypeExpr whole) { return instantiate(whole); });
}

TypeExpr Translation::instantiate(TypeExpr type) {
  if (type.is<type_expr::defined>()) return instantiate_type_name(type);
  type = map_component_types(type, [&](TypeExpr component) { return instantiate(component); });
  const auto* function = type.as<type_expr::fun>();
  if (!function) return type;
  const Effects effects =
      map_accesses(function->result.effects, [&](ResolvedAccess access) { return instantiate_access(access); });
  return type_expr::fun{function->parameter, function->arrow, {function->result.type, effects}};
}

TypeExpr Translation::instantiate_type_name(TypeExpr type) {
  const auto& [id, qualifier] = type.get<type_expr::defined>();
  if (const std::optional<TypeExpr> meaning = abbreviated_type(id)) {
    if (!expansions_.contains(id)) expansions_.emplace(id, instantiate(*meaning));
    return expansions_.at(id);
  }
  const ParamFit* fit = parameter_with(id);
  if (!fit) return type;
  TypeId actual = map_to_actual(cx_, id, *fit).entry;
  if (!actual) return type_expr::any{};
  if (fit == &own_) return type_expr::defined{actual, instantiate_qualification(qualifier)};
  return abbreviated_type(actual) ? instantiate_type_name(type_expr::defined{actual}) : type_expr::defined{actual};
}

ResolvedAccess Translation::instantiate_access(ResolvedAccess access) const {
  return access.match(
      [&](const qualany& whole) { return ResolvedAccess(qualany{instantiate_object_expr(whole.object)}); },
      [&](const resolved_access::variable& variable) { return instantiate_named_access(variable); },
      [&](const resolved_access::channel& channel) { return instantiate_named_access(channel); },
      [&](const auto&) { return access; });
}

// An access to what cannot be named from outside becomes one to anything of the object around it.
template <class Resolved>
ResolvedAccess Translation::instantiate_named_access(const Resolved& access) const {
  const ParamFit* fit = parameter_with(access.id);
  if (!fit) return access;
  const auto actual = map_to_actual(cx_, access.id, *fit);
  if (actual.entry) return Resolved{actual.entry, instantiate_qualification(access.qualification)};
  if (actual.holder) return qualany{obj_occ{no_position, actual.holder}};
  return resolved_access::any{};
}

// Type definitions keep their qualifiers as written; those have no entry to translate.
OptQualification Translation::instantiate_qualification(OptQualification qualifier) const {
  if (!qualifier || core_object(*qualifier).is<object_expr::obj_name>()) return qualifier;
  return instantiate_object_expr(*qualifier);
}

// An object that the formal's class hides, with all around it, stays the formal's: `write F.HO.any`.
ObjectExpr Translation::instantiate_object_expr(ObjectExpr object) const {
  ObjectId id = object_expr_id(object);
  const Pos pos = object_expr_pos(object);
  for (const ParamFit& fit : fits_)
    if (fit.formal == id) return obj_occ{pos, fit.actual};

  const ParamFit* fit = parameter_with(id);
  if (!fit) return object;
  const Counterpart<ObjectId> actual = map_to_actual(cx_, id, *fit);
  if (actual.entry || actual.holder) return obj_occ{pos, actual.entry ? actual.entry : actual.holder};
  return object;
}

}  // namespace vek
