#include "types/name_lookup.h"

#include <algorithm>
#include <array>
#include <span>

#include "env/scope_search.h"
#include "print/render.h"
#include "types/qualifiers.h"

namespace vek {

using class_env::basic_env;

namespace {

// Meanings or records of a name fewer than this are all read: telling them apart would cost more.
constexpr std::uint32_t worth_sorting_out = 8;

// What the searches for types, values, variables and channels share: qualified names and with-objects. `Kind` supplies
//
//   Found declared(const basic_env&, LocalScopes, IdOrOp)   the entries of one part under a plain name
template <class Kind, class Found>
class ItemSearch : public ScopeSearch<Kind, Found> {
 public:
  static constexpr bool checks_qualifiers = true;
  static constexpr bool named_by_operators = true;

  explicit ItemSearch(Context& context) : ScopeSearch<Kind, Found>(&context.cache.offers), cx(context) {}

  Found from_here(Name name) const {
    return this->in_scopes(cx.scope, {name_id(name), name_qualifier(name)}, from_inside);
  }

  // Seen from outside, each part seeks a qualified name alike: through the object that the qualifier names from where
  // the search began, or from outside the instantiations around the part, and checks the qualifier each time, silently
  // if it is a plain name that is not an array's. Where both are one object, or neither finds anything, and the kind
  // finds as much however often it is asked again, one part finds what all do.
  std::optional<Found> sought_alike_from_outside(ObjectExpr qualifier, IdOrOp name, View view) const {
    const auto seek = [&](FoundObject object) -> std::optional<Found> {
      if (!object) return Found{};
      if (!qualifier.is<object_expr::obj_name>() || object.index_type()) return std::nullopt;
      return in_object(qualifier, object, name, false);
    };
    const FoundObject object = resolve_object_expr(cx, qualifier, view);
    const FoundObject outside = resolve_object_expr(cx, qualifier, from_outside);
    const std::optional<Found> found = seek(object);
    if (!found) return std::nullopt;
    if (object.id == outside.id && object.fit == outside.fit)
      return this->kind().alike_when_repeated(*found) ? found : std::nullopt;
    const std::optional<Found> found_outside = seek(outside);
    if (found_outside && Kind::finds_nothing(*found) && Kind::finds_nothing(*found_outside)) return Found{};
    return std::nullopt;
  }

  Found in_part(const basic_env& part, LocalScopes locals, const Sought& name, View view) const {
    if (!Kind::named_by_operators && name.id.as_op()) return {};
    const Found as_written = name.qualifier ? in_qualifier(*name.qualifier, name.id, view, Kind::checks_qualifiers)
                                            : this->kind().declared(part, locals, name.id);
    if (!view.ownenv || part.with_objects.empty()) return as_written;
    return this->join(as_written, [&] {
      const std::shared_ptr<const OpenedObjects> opened = opened_objects(cx, part.with_objects, view);
      return in_objects(*opened, name, view);
    });
  }

 protected:
  Context& cx;

 private:
  Found in_objects(std::span<const OpenedObject> objects, const Sought& name, View view) const {
    if (objects.empty()) return {};
    return this->join(in_with_object(objects.front(), name, view),
                      [&] { return in_objects(objects.subspan(1), name, view); });
  }

  // While the qualifier of a with-object is checked, that object is closed, so that `with x[u][1] in` does not seek u
  // through x[u], and the others are open but their qualifiers are not checked again.
  Found in_with_object(const OpenedObject& opened, const Sought& name, View view) const {
    std::optional<ObjectExpr>& in_check = cx.with_object_in_check;
    if (in_check) return same_object_expr(*in_check, opened.expr) ? Found{} : through(opened, name, view, false);
    const Override<std::optional<ObjectExpr>> checking(in_check, opened.expr);
    return through(opened, name, view, Kind::checks_qualifiers);
  }

  Found through(const OpenedObject& opened, const Sought& name, View view, bool check) const {
    if (!name.qualifier) return in_object(opened.expr, opened.object, name.id, check);
    return in_qualifier(qualify_object_expr(opened.expr, *name.qualifier), name.id, view, check);
  }

  Found in_qualifier(ObjectExpr qualifier, IdOrOp name, View view, bool check) const {
    return in_object(qualifier, resolve_object_expr(cx, qualifier, view), name, check);
  }

  Found in_object(ObjectExpr qualifier, FoundObject object, IdOrOp name, bool check) const {
    if (!object) return {};
    if (check) check_qualifier_object(cx, qualifier, object);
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

  static constexpr std::uint8_t offered_kind = kind_bit<Id>;
  // A type's qualifier can be checked only when the values are known.
  static constexpr bool checks_qualifiers = !std::same_as<Id, TypeId>;
  // `A.(+) := 1` names no variable, and its qualifier is not looked at. An operator comes only from a renaming.
  static constexpr bool named_by_operators = false;

  static Found declared(const basic_env& part, LocalScopes locals, IdOrOp name) {
    if (std::same_as<Id, VariableId> && bound_in_local_scope(name, locals)) return Id{};
    Id entry = declarations<Id>(part).find(name);
    return entry ? Found(entry) : std::nullopt;
  }

  static bool settles(Found found) { return found.has_value(); }
  static bool finds_nothing(Found found) { return !found; }
  static bool alike_when_repeated(Found) { return true; }
  static Found merge(Found outer, Found) { return outer; }
};

ValueIds merge_value_ids(Context& cx, ValueIds outer, ValueIds inner) {
  if (inner.empty()) return outer;
  ListBuilder<ValueId> merged;
  for (ValueId value : outer)
    if (!type_overlaps_value_ids(cx, value->type, inner)) merged.push_back(value);
  return merged.finish(inner);
}

SlotIndex::Key overload_key(ValueId value) { return overload_key(value->name, sort_at(value->type)); }
SlotIndex::Key finer_overload_key(ValueId value) {
  return finer_overload_key(value->name, sort_and_next_at(value->type));
}

bool may_take(ValueId value, std::span<const SortAt> sorts) {
  const SortAt sort = sort_at(value->type);
  return !sort.sort || std::ranges::find(sorts, sort) != sorts.end();
}

// The same where each of the sorts has a next one: a value that takes a next sort may take only those of its own.
bool may_take_finely(ValueId value, std::span<const SortAt> sorts) {
  const SortAt sort = sort_and_next_at(value->type);
  return !sort.sort || std::ranges::any_of(sorts, [&](const SortAt& taken) {
    return taken == sort && (!sort.next || taken.same_next(sort));
  });
}

bool each_has_next(std::span<const SortAt> sorts) {
  return std::ranges::all_of(sorts, [](const SortAt& sort) { return sort.next != nullptr; });
}

// Whether the value may overlap one whose type takes a sort, or a next sort, other than its own: its type takes none,
// and is open to sorts, as the predefined `+ : Int >< Int -> Int` is not; or it takes no next sort and is open to one.
bool may_overlap_other_sorts(ValueId value) { return open_to_sorts(value->type) || open_to_next_sorts(value->type); }

// Whether a type overlaps that of an entry. Functions of two sorts that relate to nothing else are told apart at once.
struct TypeOverlap {
  TypeOverlap(Context& context, TypeExpr overlapping)
      : cx(context), type(overlapping), sort(isolated_parameter_sort(overlapping)) {}

  bool operator()(ValueId value) const {
    const TypeId other = sort ? isolated_parameter_sort(value->type) : nullptr;
    return (!other || other == sort) && types_overlap(cx, type, Direction::nil, value->type);
  }

  Context& cx;
  TypeExpr type;
  TypeId sort;
};

// Gathers the entries of one name in one scope, newest first. Their types cannot overlap, or they would not have been
// entered; except that a value of type `any` is always entered, and gives way to any older one.
class SameScopeValues {
 public:
  void add(ValueId value) {
    if (newer_ && !is_any(newer_)) values_.push_back(newer_);
    newer_ = value;
  }

  // `oldest` says whether the last entry added is the oldest of its name, when some were not added.
  template <class IsOldest>
  ValueIds finish(IsOldest is_oldest) {
    if (newer_ && (!is_any(newer_) || is_oldest(newer_))) values_.push_back(newer_);
    return values_.finish();
  }

  ValueIds finish() {
    return finish([](ValueId) { return true; });
  }

 private:
  static bool is_any(ValueId value) { return value->type.is<type_expr::any>(); }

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

// Those of the entries of `name` that may take an argument of one of the sorts, found through the index of the sorts
// that their types take; or all of them, when they are too few for that to pay. A function of another sort that
// stays is tried and fails, as it would have among all.
ValueIds lookup_value_list(IdOrOp name, const Declarations<ValueId>& values, std::span<const SortAt> sorts) {
  if (values.count_named(name, worth_sorting_out + 1) <= worth_sorting_out) return lookup_value_list(name, values);
  SameScopeValues found;
  const bool finely = each_has_next(sorts);
  const auto add = [&](ValueId value) {
    if (value->name == name && (finely ? may_take_finely(value, sorts) : may_take(value, sorts))) found.add(value);
    return false;
  };
  if (finely)
    values.find_finely_keyed<finer_overload_key>(finer_overload_keys(name, sorts), add);
  else
    values.find_keyed<overload_key>(overload_keys(name, sorts), add);
  return found.finish([&](ValueId value) {
    ValueId oldest = nullptr;
    values.for_each_named(name, [&](ValueId older) { oldest = older; });
    return value == oldest;
  });
}

// Whether many records of the name have meanings that all take one of the sorts: enough that telling them apart by
// the next sort pays.
bool many_share_sorts(const Offers& offers, IdOrOp name, std::span<const SortAt> sorts) {
  std::uint32_t named = 0;
  offers.find_keyed<offer_key>(sort_keys(name, sorts),
                               [&](const Offer* offer) { return offer->name == name && ++named == worth_sorting_out; });
  return named == worth_sorting_out;
}

// Visits the records of a name whose parts declare values under it, newest first, until `visit` returns true: every
// one, or where sorts are given, those with meanings that may take one of them, and maybe others. A meaning whose type
// takes a sort neither overlaps nor hides one whose type takes another, so in a long chain the others are
// passed over unread; where each sort has a next one and many records share the sorts, so are those whose meanings
// all take another next sort, as `+ : S >< T1 -> T1` is passed over for `s + c0`.
template <class Visit>
void for_each_value_record(const Offers& offers, IdOrOp name, std::span<const SortAt> sorts, const Visit& visit) {
  const auto offers_values = [](const Offer& offer) {
    return (offer.kinds & kind_bit<ValueId>) != 0 && (offer.chain || offer.part->values().find(offer.inside));
  };
  if (sorts.empty() || offers.size() < worth_sorting_out)
    return for_each_offer(offers, name, [&](const Offer& offer) { return offers_values(offer) && visit(offer); });
  const auto visit_named = [&](const Offer* offer) {
    if (offer->name != name) return false;
    return offer->ends() || (offers_values(*offer) && visit(*offer));
  };
  const bool finely = each_has_next(sorts) && many_share_sorts(offers, name, sorts);
  SmallVector<SlotIndex::Key, 4> keys = finely ? finer_overload_keys(name, sorts) : overload_keys(name, sorts);
  keys.push_back(other_kinds_key(name));
  if (finely) return offers.find_finely_keyed<finer_offer_key>(keys, visit_named);
  offers.find_keyed<offer_key>(keys, visit_named);
}

std::span<const SortAt> sort_taken(const SortAt& sort) {
  return sort.sort ? std::span(&sort, 1) : std::span<const SortAt>{};
}

// Those of the part's entries, or what the chain offers from outside.
ValueIds record_meanings(Context& cx, const Offer& record) {
  if (record.chain) return collect_values_from_outside(cx, Scope{*record.chain}, record.inside);
  return lookup_value_list(record.inside, record.part->values());
}

// Whether one of the meanings of the record passes the test. Most records have one, and need no list of them.
template <class Test>
bool any_record_meaning(Context& cx, const Offer& record, const Test& test) {
  if (record.chain) return std::ranges::any_of(record_meanings(cx, record), test);
  const Declarations<ValueId> values = record.part->values();
  if (values.count_named(record.inside, 2) > 1) return std::ranges::any_of(record_meanings(cx, record), test);
  return test(values.find(record.inside));
}

// Whether the type overlaps a meaning of the record, as `type_overlaps_value_ids` of them.
bool overlaps_record(Context& cx, TypeExpr type, const Offer& record) {
  return type.is<type_expr::any>() || any_record_meaning(cx, record, TypeOverlap{cx, type});
}

// Whether one of the records of a name that are newer than `older`, or any of them if it is null, has a meaning that
// overlaps the value's.
bool hidden_by_records(Context& cx, ValueId value, const Offers& offers, IdOrOp name, const Offer* older) {
  const SortAt sort = sort_and_next_at(value->type);
  bool hidden = false;
  for_each_value_record(offers, name, sort_taken(sort), [&](const Offer& record) {
    return &record == older || (hidden = overlaps_record(cx, value->type, record));
  });
  return hidden;
}

// Whether one of the records has a meaning that overlaps the value's, of those whose meanings do not all take a sort
// other than the value's.
bool hidden_by_newer(Context& cx, ValueId value, std::span<const Offer* const> records) {
  const SortAt sort = sort_at(value->type);
  return std::ranges::any_of(records, [&](const Offer* record) {
    const SortAt common = sort.sort ? common_sort_at(*record) : SortAt{};
    return (!common.sort || common == sort) && overlaps_record(cx, value->type, *record);
  });
}

// Builds the meanings of a name, part by part.
struct MeaningsFound {
  ValueMeanings::Node node = ValueMeanings::nothing;
};

struct ValueSearch : ItemSearch<ValueSearch, MeaningsFound> {
  ValueSearch(Context& context, ValueMeanings& meanings) : ItemSearch(context), meanings_(&meanings) {}

  static constexpr std::uint8_t offered_kind = kind_bit<ValueId>;

  MeaningsFound declared(const basic_env& part, LocalScopes locals, IdOrOp name) const {
    for (; !locals.empty(); locals = locals.tail())
      if (const ValueIds bound = lookup_value_list(name, locals.front()); !bound.empty())
        return merge(declared(part, locals.tail(), name), {meanings_->listed(bound)});
    return {part.values().find(name) ? meanings_->part(part.values(), name) : ValueMeanings::nothing};
  }

  static bool settles(MeaningsFound) { return false; }
  static bool finds_nothing(MeaningsFound found) { return found.node == ValueMeanings::nothing; }
  // The same meanings met again hide those met before if each hides itself, as a value of any type does.
  bool alike_when_repeated(MeaningsFound found) const {
    return std::ranges::all_of(meanings_->listed_in(cx, found.node), [&](ValueId value) {
      return type_overlaps_value_ids(cx, value->type, ValueIds{}.prepended(value));
    });
  }
  MeaningsFound merge(MeaningsFound outer, MeaningsFound inner) const {
    return {meanings_->merged(outer.node, inner.node)};
  }
  // A long chain of `extend`s offers a name in every part; their meanings are put in order only if asked for.
  template <class SearchOuter>
  MeaningsFound in_records(const Offers& offers, IdOrOp name, const SearchOuter& search_outer) const {
    return {meanings_->offered(offers, name, search_outer().node)};
  }

 private:
  ValueMeanings* meanings_;
};

template <class Search>
ValueMeanings search_meanings(Context& cx, const Search& search) {
  ValueMeanings meanings;
  meanings.set_root(search(ValueSearch(cx, meanings)).node);
  return meanings;
}

template <class Id>
Id lookup_name(Context& cx, Name name) {
  return EntrySearch<Id>(cx).from_here(name).value_or(nullptr);
}

}  // namespace

TypeId lookup_type_name(Context& cx, Name name) { return lookup_name<TypeId>(cx, name); }
VariableId lookup_variable_name(Context& cx, Name name) { return lookup_name<VariableId>(cx, name); }
ChannelId lookup_channel_name(Context& cx, Name name) { return lookup_name<ChannelId>(cx, name); }
ValueMeanings::Node ValueMeanings::part(const Declarations<ValueId>& values, IdOrOp name) {
  nodes_.push_back({values, name, {}});
  return static_cast<Node>(nodes_.size() - 1);
}

ValueMeanings::Node ValueMeanings::listed(ValueIds ids) {
  if (ids.empty()) return nothing;
  nodes_.push_back({std::nullopt, {}, ids});
  return static_cast<Node>(nodes_.size() - 1);
}

ValueMeanings::Node ValueMeanings::merged(Node outer, Node inner) {
  if (outer == nothing || inner == nothing) return outer == nothing ? inner : outer;
  nodes_.push_back({std::nullopt, {}, {}, outer, inner});
  return static_cast<Node>(nodes_.size() - 1);
}

ValueMeanings::Node ValueMeanings::offered(const Offers& offers, IdOrOp name, Node outer) {
  bool offers_any = false;
  for_each_value_record(offers, name, {}, [&](const Offer&) { return offers_any = true; });
  if (!offers_any) return outer;
  nodes_.push_back({std::nullopt, name, {}, outer, nothing, &offers});
  return static_cast<Node>(nodes_.size() - 1);
}

bool ValueMeanings::sorted_by_sort() const {
  return std::ranges::any_of(nodes_, [](const Entry& entry) {
    if (entry.values) return entry.values->count_named(entry.name, worth_sorting_out + 1) > worth_sorting_out;
    return entry.offers && entry.offers->size() >= worth_sorting_out;
  });
}

ValueIds ValueMeanings::in_order(Context& cx, Node node, Sorts sorts) const {
  if (node == nothing) return {};
  const Entry& entry = nodes_[static_cast<std::size_t>(node)];
  if (entry.offers) return offered_in_order(cx, entry, sorts);
  if (entry.outer != nothing)
    return merged_in_order(
        cx, in_order(cx, entry.outer, sorts), [&](Sorts inner_sorts) { return in_order(cx, entry.inner, inner_sorts); },
        sorts);
  if (entry.values) return part_meanings(*entry.values, entry.name, sorts);
  if (!sorts.only) return entry.ids;
  ListBuilder<ValueId> taken;
  for (ValueId value : entry.ids)
    if (may_take(value, sorts.taken)) taken.push_back(value);
  return taken.finish();
}

ValueIds ValueMeanings::part_meanings(const Declarations<ValueId>& values, IdOrOp name, Sorts sorts) {
  return sorts.only ? lookup_value_list(name, values, sorts.taken) : lookup_value_list(name, values);
}

// As the walk would have joined them: the oldest part inside `outer`, each newer one inside those before, so that a
// meaning stays unless a newer part has one that overlaps it. Of those that may take the sorts, only they are kept,
// unless the records are so few that they are merged part by part. All the meanings of a name that nothing outside the
// chain offers are kept by the newest record, and a later search reads only the records after the newest kept.
ValueIds ValueMeanings::offered_in_order(Context& cx, const Entry& records, Sorts sorts) const {
  if (records.offers->size() < worth_sorting_out) return merged_part_by_part(cx, records, sorts);
  OfferIndex& index = cx.cache.offers;
  const bool keeps = !sorts.only && records.outer == nothing;
  const auto stays = [&](ValueId value, const Offer* record) {
    return !hidden_by_records(cx, value, *records.offers, records.name, record);
  };
  std::vector<const Offer*> newer;  // than the newest record kept
  const Offer* known = nullptr;
  std::vector<std::vector<ValueId>> newest_first;
  const auto add_record = [&](const Offer& record) {
    if (keeps && index.meanings_through(&record)) {
      known = &record;
      return true;
    }
    newer.push_back(&record);
    std::vector<ValueId>& staying = newest_first.emplace_back();
    for (ValueId value : record_meanings(cx, record))
      if ((!sorts.only || may_take(value, sorts.taken)) && stays(value, &record)) staying.push_back(value);
    return false;
  };
  for_each_value_record(*records.offers, records.name, sorts.only ? sorts.taken : std::span<const SortAt>{},
                        add_record);
  if (known && newer.empty()) return *index.meanings_through(known);
  ListBuilder<ValueId> found;
  const ValueIds before = known ? *index.meanings_through(known) : in_order(cx, records.outer, sorts);
  for (ValueId value : before)
    if (known ? !hidden_by_newer(cx, value, newer) : stays(value, nullptr)) found.push_back(value);
  for (auto part = newest_first.rbegin(); part != newest_first.rend(); ++part)
    for (ValueId value : *part) found.push_back(value);
  const ValueIds meanings = found.finish();
  if (keeps && !newer.empty()) index.keep_meanings(newer.front(), meanings);
  return meanings;
}

ValueIds ValueMeanings::merged_part_by_part(Context& cx, const Entry& records, Sorts sorts) const {
  std::vector<const Offer*> newest_first;
  for_each_value_record(*records.offers, records.name, {}, [&](const Offer& record) {
    newest_first.push_back(&record);
    return false;
  });
  ValueIds found = in_order(cx, records.outer, sorts);
  for (auto part = newest_first.rbegin(); part != newest_first.rend(); ++part) {
    const auto meanings = [&](Sorts inner_sorts) {
      const Offer& record = **part;
      if (!record.chain) return part_meanings(record.part->values(), record.inside, inner_sorts);
      const ValueMeanings chain = find_values_from_outside(cx, Scope{*record.chain}, record.inside);
      return inner_sorts.only ? chain.taking(cx, inner_sorts.taken) : chain.all(cx);
    };
    found = merged_in_order(cx, found, meanings, sorts);
  }
  return found;
}

// `outer` without what the inner meanings, which `inner_of` gives for some sorts, hide; then those. An outer meaning
// that might overlap one of the inner that do not take the argument is hidden as if all were there.
template <class InnerOf>
ValueIds ValueMeanings::merged_in_order(Context& cx, ValueIds outer, const InnerOf& inner_of, Sorts sorts) const {
  const ValueIds inner = inner_of(sorts);
  if (!sorts.only) return merge_value_ids(cx, outer, inner);
  std::optional<ValueIds> every_inner;
  const auto hidden = [&](ValueId value) {
    if (!may_overlap_other_sorts(value)) return !inner.empty() && type_overlaps_value_ids(cx, value->type, inner);
    if (!every_inner) every_inner = inner_of(Sorts{});
    return type_overlaps_value_ids(cx, value->type, *every_inner);
  };
  ListBuilder<ValueId> merged;
  for (ValueId value : outer)
    if (!hidden(value)) merged.push_back(value);
  return merged.finish(inner);
}

bool ValueMeanings::overlap(Context& cx, TypeExpr type) const {
  std::vector<Hiding> hiding;
  return type.is<type_expr::any>() || overlap_unhidden(cx, type, root_, hiding);
}

bool ValueMeanings::hidden(Context& cx, ValueId value, std::span<const Hiding> hiding) const {
  return std::ranges::any_of(hiding, [&](const Hiding& inner) {
    if (inner.records) return hidden_by_records(cx, value, *inner.records->offers, inner.records->name, nullptr);
    return !inner.ids.empty() && type_overlaps_value_ids(cx, value->type, inner.ids);
  });
}

// Whether the type overlaps a meaning of the node that none of the inner meanings that it is merged with, `hiding`,
// hides. The inner meanings come first, and hide those outside them.
bool ValueMeanings::overlap_unhidden(Context& cx, TypeExpr type, Node node, std::vector<Hiding>& hiding) const {
  if (node == nothing) return false;
  const TypeOverlap overlaps{cx, type};
  const auto unhidden = [&](ValueId value) { return overlaps(value) && !hidden(cx, value, hiding); };
  const Entry& entry = nodes_[static_cast<std::size_t>(node)];
  const std::size_t depth = hiding.size();
  bool found = false;
  if (entry.offers) {
    const SortAt sort = sort_and_next_at(type);
    for_each_value_record(*entry.offers, entry.name, sort_taken(sort), [&](const Offer& record) {
      return found = any_record_meaning(cx, record, [&](ValueId value) {
               return unhidden(value) && !hidden_by_records(cx, value, *entry.offers, entry.name, &record);
             });
    });
    hiding.push_back({{}, &entry});
    found = found || overlap_unhidden(cx, type, entry.outer, hiding);
  } else if (entry.outer != nothing) {
    found = overlap_unhidden(cx, type, entry.inner, hiding);
    if (!found) hiding.push_back({in_order(cx, entry.inner, {})});
    found = found || overlap_unhidden(cx, type, entry.outer, hiding);
  } else {
    found = std::ranges::any_of(in_order(cx, node, {}), unhidden);
  }
  hiding.resize(depth);
  return found;
}

ValueIds collect_value_ids(Context& cx, Name name) {
  return search_meanings(cx, [&](const ValueSearch& search) { return search.from_here(name); }).all(cx);
}

ValueMeanings find_value_meanings(Context& cx, Pos pos, Name name) {
  ValueMeanings meanings = search_meanings(cx, [&](const ValueSearch& search) { return search.from_here(name); });
  if (const std::optional<Op> op = name_qualifier(name) ? std::nullopt : name_id(name).as_op())
    meanings.set_root(meanings.merged(meanings.listed(cx.predefined.builtin_op_ids(*op)), meanings.root()));
  if (meanings.empty()) cx.error(pos) << "Value name " << name << " hidden, renamed, or not defined";
  return meanings;
}

ValueIds lookup_value_name(Context& cx, Pos pos, Name name) { return find_value_meanings(cx, pos, name).all(cx); }

template <class Id>
Id lookup_from_outside(Context& cx, const Scope& scope, IdOrOp name) {
  return EntrySearch<Id>(cx).in_scopes(scope, {name}, from_outside).value_or(nullptr);
}

template TypeId lookup_from_outside(Context&, const Scope&, IdOrOp);
template VariableId lookup_from_outside(Context&, const Scope&, IdOrOp);
template ChannelId lookup_from_outside(Context&, const Scope&, IdOrOp);
template ObjectId lookup_from_outside(Context&, const Scope&, IdOrOp);

ValueMeanings find_values_from_outside(Context& cx, const Scope& scope, IdOrOp name) {
  return search_meanings(cx, [&](const ValueSearch& search) { return search.in_scopes(scope, {name}, from_outside); });
}

ValueIds collect_values_from_outside(Context& cx, const Scope& scope, IdOrOp name) {
  return find_values_from_outside(cx, scope, name).all(cx);
}

ValueIds with_predefined_meanings(Context& cx, IdOrOp name, ValueIds declared) {
  const std::optional<Op> op = name.as_op();
  return op ? merge_value_ids(cx, cx.predefined.builtin_op_ids(*op), declared) : declared;
}

bool overlaps_innermost_value(Context& cx, IdOrOp name, TypeExpr type) {
  if (!cx.scope.locals.empty())
    return type_overlaps_value_ids(cx, type, lookup_value_list(name, cx.scope.locals.front()));
  const Declarations<ValueId>& values = cx.scope.basic().values();
  if (!values.find(name)) return type.is<type_expr::any>();  // a name not declared before, as most are
  // Where no coercion applies, two types that take two sorts never overlap: `f : T1 >< Int -> Int` is held only
  // against the meanings of f that take T1 at the same component, or no sort.
  const SortAt sort = isolated_sort_at(type);
  return type_overlaps_value_ids(
      cx, type, sort.sort ? lookup_value_list(name, values, {&sort, 1}) : lookup_value_list(name, values));
}

bool type_overlaps_value_ids(Context& cx, TypeExpr type, ValueIds ids) {
  const TypeOverlap overlaps{cx, type};
  return type.is<type_expr::any>() || std::ranges::any_of(ids, overlaps);
}

}  // namespace vek
