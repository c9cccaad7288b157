#include "env/object_lookup.h"

#include "env/adapts.h"
#include "env/scope_search.h"

namespace vek {

using object_expr::obj_name;

namespace {

struct ObjectInScope {
  FoundObject object{};
  bool inside_scheme = false;  // the search ended at an instantiation
};

struct ObjectSearch : ScopeSearch<ObjectSearch, ObjectInScope> {
  static ObjectInScope in_part(const class_env::basic_env& part, LocalScopes, const Sought& name, View) {
    return {{part.objects.find(name.id)}};
  }

  static ObjectInScope in_parameters(ParamFits fits, IdOrOp name) {
    for (const ParamFit& fit : fits)
      if (fit.formal->name == name) return {{fit.actual, &fit}, true};
    return {{}, true};
  }

  static View view_of_first_half(View view) { return {false, view.ownclass}; }
  static bool settles(const ObjectInScope& found) { return found.object.id != nullptr; }
  static ObjectInScope merge(const ObjectInScope& outer, const ObjectInScope&) { return outer; }
};

FoundObject resolve_plain_name(const Context& cx, IdOrOp name, View view) {
  const ObjectInScope found = ObjectSearch().in_scopes(cx.scope, {name}, view);
  if (found.object) return found.object;
  if (ObjectId parameter = found.inside_scheme ? nullptr : cx.param_env.find(name)) return {parameter};
  return {cx.global_objects.find(name)};
}

}  // namespace

IdOrOp FoundObject::item_name(IdOrOp written) const { return fit ? apply_renames(written, fit->renamings) : written; }

std::optional<TypeExpr> FoundObject::index_type() const {
  if (!fit) return id->index_type;
  return fit->actual_expr.is<obj_name>() ? FoundObject{id, fit->through}.index_type() : fit->formal->index_type;
}

FoundObject resolve_object_expr(const Context& cx, ObjectExpr object, View view) {
  const auto* named = core_object(object).as<obj_name>();
  if (!named) return {object_expr_id(object)};

  const auto* qualified = named->name.as<name::qual_name>();
  if (!qualified) return resolve_plain_name(cx, name_id(named->name), view);
  const FoundObject holder = resolve_object_expr(cx, qualified->object, view);
  return {holder ? lookup_object_in_class(holder.item_name(qualified->id), holder.id->outer_env) : nullptr};
}

ObjectId lookup_object_in_scopes(const Scope& scope, IdOrOp name) {
  return ObjectSearch().in_scopes(scope, {name}, from_outside).object.id;
}

ObjectId lookup_object_in_class(IdOrOp name, ClassEnv env) { return lookup_object_in_scopes(Scope{env}, name); }

ObjectExpr qualify_object_expr(ObjectExpr qualifier, ObjectExpr object) {
  if (const auto inner = wrapped_object(object)) return rewrapped(object, qualify_object_expr(qualifier, *inner));
  const auto* named = object.as<obj_name>();
  if (!named) return object;
  const OptQualification own = name_qualifier(named->name);
  return obj_name{name::qual_name{name_pos(named->name), own ? qualify_object_expr(qualifier, *own) : qualifier,
                                  name_id(named->name)}};
}

// Each clause doubles the combinations, so those that name no object are dropped before they can multiply.
List<ObjectExpr> opened_objects(const Context& cx, WithClauses clauses, View view) {
  if (clauses.empty()) return {};
  if (clauses.is_singleton()) return clauses.front();

  const auto exists = [&](ObjectExpr object) { return resolve_object_expr(cx, object, view).id != nullptr; };
  const List<ObjectExpr> outer = opened_objects(cx, clauses.tail(), view);
  ListBuilder<ObjectExpr> opened;
  opened.append(filter_list(clauses.front(), exists));
  opened.append(outer);
  for (const ObjectExpr holder : outer)
    for (const ObjectExpr object : clauses.front())
      if (const ObjectExpr inside = qualify_object_expr(holder, object); exists(inside)) opened.push_back(inside);
  return opened.finish();
}

}  // namespace vek
