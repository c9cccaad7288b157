#include "env/object_lookup.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "ast/generic.h"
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
  static constexpr std::uint8_t offered_kind = kind_bit<ObjectId>;

  using ScopeSearch::ScopeSearch;

  static ObjectInScope in_part(const class_env::basic_env& part, LocalScopes, const Sought& name, View) {
    return {{part.objects().find(name.id)}};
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
  const ObjectInScope found = ObjectSearch(&cx.cache.offers).in_scopes(cx.scope, {name}, view);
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

bool same_object_expr(ObjectExpr a, ObjectExpr b) {
  return equal_with(a, b, [](Pos, Pos) { return true; });
}

namespace {

// What the object names inside the holder: the B of A.B inside A.
FoundObject resolve_inside(FoundObject holder, ObjectExpr object) {
  const auto* named = core_object(object).as<obj_name>();
  if (!holder || !named) return {};
  const OptQualification qualifier = name_qualifier(named->name);
  const FoundObject container = qualifier ? resolve_inside(holder, *qualifier) : holder;
  if (!container) return {};
  return {lookup_object_in_class(container.item_name(name_id(named->name)), container.id->outer_env)};
}

// Each object that exists, once. Two names of one entry find the same through it, and an index, an array expression
// or a fitting around it is checked where it is found: `with O.O in with O in` opens O.O once. The expression is
// written out only for an object that is kept, or that is wrapped.
class OpenedList {
 public:
  template <class Written>
  void open(FoundObject object, bool named, const Written& written) {
    if (!object) return;
    const auto [first, last] = by_entry_.equal_range(object.id);
    std::optional<ObjectExpr> expr;
    for (auto same_entry = first; same_entry != last; ++same_entry) {
      const OpenedObject& earlier = opened_[same_entry->second];
      if (earlier.object.fit != object.fit) continue;
      if (named && earlier.expr.is<obj_name>()) return;
      if (!expr) expr = written();
      if (same_object_expr(earlier.expr, *expr)) return;
    }
    by_entry_.emplace(object.id, opened_.size());
    opened_.push_back({expr ? *expr : written(), object});
  }

  OpenedObjects finish() { return std::move(opened_); }

 private:
  OpenedObjects opened_;
  std::unordered_multimap<ObjectId, std::size_t> by_entry_;
};

// Each clause doubles the combinations, so those that name no object are dropped before they can multiply, and so is
// an object opened again: `with O in with O in` opens O, O and O.O, and the second O finds nothing that the first does
// not.
OpenedObjects open_objects(const Context& cx, WithClauses clauses, View view) {
  if (clauses.empty()) return {};
  const OpenedObjects outer = open_objects(cx, clauses.tail(), view);
  OpenedList opened;
  const auto open = [&](FoundObject found, ObjectExpr object, const auto& written) {
    opened.open(found, object.is<obj_name>(), written);
  };
  for (const ObjectExpr object : clauses.front())
    open(resolve_object_expr(cx, object, view), object, [&] { return object; });
  for (const OpenedObject& known : outer) open(known.object, known.expr, [&] { return known.expr; });
  for (const OpenedObject& holder : outer)
    for (const ObjectExpr object : clauses.front())
      open(resolve_inside(holder.object, object), object, [&] { return qualify_object_expr(holder.expr, object); });
  return opened.finish();
}

// Objects are not bound locally, so the local scopes do not count.
bool same_place_for_objects(const Scope& a, const Scope& b) {
  return a.node.same_node(b.node) && a.path.same_node(b.path) && a.outer == b.outer;
}

}  // namespace

std::shared_ptr<const OpenedObjects> opened_objects(Context& cx, WithClauses clauses, View view) {
  OpenedAt& last = cx.cache.last_opened_objects;
  if (!last.objects || !last.clauses.same_node(clauses) || !same_place_for_objects(last.place, cx.scope) ||
      last.view != view)
    last = {clauses, cx.scope, view, std::make_shared<const OpenedObjects>(open_objects(cx, clauses, view))};
  return last.objects;
}

}  // namespace vek
