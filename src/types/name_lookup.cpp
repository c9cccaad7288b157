#include "types/name_lookup.h"

#include <algorithm>

#include "env/scope_search.h"
#include "print/render.h"
#include "types/qualifiers.h"

namespace vek {

using class_env::basic_env;

namespace {

// What the searches for types, values, variables and channels share: qualified names and with-objects. `Kind` supplies
//
//   Found declared(const basic_env&, LocalScopes, IdOrOp)   the entries of one part under a plain name
template <class Kind, class Found>
class ItemSearch : public ScopeSearch<Kind, Found> {
 public:
  static constexpr bool checks_qualifiers = true;

  explicit ItemSearch(Context& context) : cx(context) {}

  Found from_here(Name name) const {
    return this->in_scopes(cx.scope, {name_id(name), name_qualifier(name)}, from_inside);
  }

  Found in_part(const basic_env& part, LocalScopes locals, const Sought& name, View view) const {
    const Found as_written =
        name.qualifier ? in_object(*name.qualifier, name.id, view) : this->kind().declared(part, locals, name.id);
    if (!view.ownenv || part.with_objects.empty()) return as_written;
    return this->join(as_written, [&] { return in_objects(opened_objects(cx, part.with_objects, view), name, view); });
  }

 protected:
  Context& cx;

 private:
  Found in_objects(List<ObjectExpr> objects, const Sought& name, View view) const {
    if (objects.empty()) return {};
    const ObjectExpr first = objects.front();
    return this->join(in_object(name.qualifier ? qualify_object_expr(first, *name.qualifier) : first, name.id, view),
                      [&] { return in_objects(objects.tail(), name, view); });
  }

  Found in_object(ObjectExpr qualifier, IdOrOp name, View view) const {
    const FoundObject object = resolve_object_expr(cx, qualifier, view);
    if (!object) return {};
    if (Kind::checks_qualifiers) check_qualifier_object(cx, qualifier, object);
    return this->in_class(object.id->outer_env, {}, {object.item_name(name)}, from_outside);
  }
};

bool bound_in_local_scope(IdOrOp name, LocalScopes locals) {
  return std::ranges::any_of(
      locals, [&](ValueIds scope) { return std::ranges::find(scope, name, &ValueEntry::name) != scope.end(); });
}

// For the kinds that are not overloaded. The innermost entry settles the search; so does a bound name that hides a
// variable, with a null entry.
template <class Id>
struct EntrySearch : ItemSearch<EntrySearch<Id>, std::optional<Id>> {
  using Found = std::optional<Id>;
  using ItemSearch<EntrySearch, Found>::ItemSearch;

  // A type's qualifier can be checked only when the values are known.
  static constexpr bool checks_qualifiers = !std::same_as<Id, TypeId>;

  static Found declared(const basic_env& part, LocalScopes locals, IdOrOp name) {
    if (std::same_as<Id, VariableId> && bound_in_local_scope(name, locals)) return Id{};
    Id entry = declarations<Id>(part).find(name);
    return entry ? Found(entry) : std::nullopt;
  }

  static bool settles(Found found) { return found.has_value(); }
  static Found merge(Found outer, Found) { return outer; }
};

ValueIds merge_value_ids(Context& cx, ValueIds outer, ValueIds inner) {
  if (inner.empty()) return outer;
  ListBuilder<ValueId> merged;
  for (ValueId value : outer)
    if (!type_overlaps_value_ids(cx, value->type, inner)) merged.push_back(value);
  return merged.finish(inner);
}

// Gathers the entries of one name in one scope, newest first. Their types cannot overlap, or they would not have been
// entered; except that a value of type `any` is always entered, and gives way to any older one.
class SameScopeValues {
 public:
  void add(ValueId value) {
    if (newer_ && !newer_->type.is<type_expr::any>()) values_.push_back(newer_);
    newer_ = value;
  }

  ValueIds finish() {
    if (newer_) values_.push_back(newer_);
    return values_.finish();
  }

 private:
  ListBuilder<ValueId> values_;
  ValueId newer_ = nullptr;
};

ValueIds lookup_value_list(IdOrOp name, ValueIds scope) {
  SameScopeValues found;
  for (ValueId value : scope)
    if (value->name == name) found.add(value);
  return found.finish();
}

ValueIds lookup_value_list(IdOrOp name, const Declarations<ValueId>& values) {
  SameScopeValues found;
  values.for_each_named(name, [&](ValueId value) { found.add(value); });
  return found.finish();
}

struct ValueSearch : ItemSearch<ValueSearch, ValueIds> {
  using ItemSearch::ItemSearch;

  ValueIds declared(const basic_env& part, LocalScopes locals, IdOrOp name) const {
    for (; !locals.empty(); locals = locals.tail())
      if (const ValueIds bound = lookup_value_list(name, locals.front()); !bound.empty())
        return merge(declared(part, locals.tail(), name), bound);
    return lookup_value_list(name, part.values);
  }

  static bool settles(ValueIds) { return false; }
  ValueIds merge(ValueIds outer, ValueIds inner) const { return merge_value_ids(cx, outer, inner); }
};

template <class Id>
Id lookup_name(Context& cx, Name name) {
  return EntrySearch<Id>(cx).from_here(name).value_or(nullptr);
}

}  // namespace

TypeId lookup_type_name(Context& cx, Name name) { return lookup_name<TypeId>(cx, name); }
VariableId lookup_variable_name(Context& cx, Name name) { return lookup_name<VariableId>(cx, name); }
ChannelId lookup_channel_name(Context& cx, Name name) { return lookup_name<ChannelId>(cx, name); }
ValueIds collect_value_ids(Context& cx, Name name) { return ValueSearch(cx).from_here(name); }

ValueIds lookup_value_name(Context& cx, Pos pos, Name name) {
  ValueIds ids = collect_value_ids(cx, name);
  if (!name_qualifier(name)) ids = with_predefined_meanings(cx, name_id(name), ids);
  if (ids.empty()) cx.error(pos) << "Value name " << name << " hidden, renamed, or not defined";
  return ids;
}

template <class Id>
Id lookup_from_outside(Context& cx, const Scope& scope, IdOrOp name) {
  return EntrySearch<Id>(cx).in_scopes(scope, {name}, from_outside).value_or(nullptr);
}

template TypeId lookup_from_outside(Context&, const Scope&, IdOrOp);
template VariableId lookup_from_outside(Context&, const Scope&, IdOrOp);
template ChannelId lookup_from_outside(Context&, const Scope&, IdOrOp);
template ObjectId lookup_from_outside(Context&, const Scope&, IdOrOp);

ValueIds collect_values_from_outside(Context& cx, const Scope& scope, IdOrOp name) {
  return ValueSearch(cx).in_scopes(scope, {name}, from_outside);
}

ValueIds with_predefined_meanings(Context& cx, IdOrOp name, ValueIds declared) {
  const std::optional<Op> op = name.as_op();
  return op ? merge_value_ids(cx, cx.predefined.builtin_op_ids(*op), declared) : declared;
}

ValueIds innermost_value_ids(Context& cx, IdOrOp name) {
  if (cx.scope.locals.empty()) return lookup_value_list(name, cx.scope.basic().values);
  return lookup_value_list(name, cx.scope.locals.front());
}

bool type_overlaps_value_ids(Context& cx, TypeExpr type, ValueIds ids) {
  const TypeId sort = isolated_parameter_sort(type);
  const auto overlaps = [&](ValueId value) {
    const TypeId other = sort ? isolated_parameter_sort(value->type) : nullptr;
    return (!other || other == sort) && types_overlap(cx, type, Direction::nil, value->type);
  };
  return type.is<type_expr::any>() || std::ranges::any_of(ids, overlaps);
}

}  // namespace vek
