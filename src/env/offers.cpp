#include "env/offers.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "env/adapts.h"
#include "env/scope_search.h"

namespace vek {

using class_env::basic_env;

namespace {

// The kinds of entry that a part declares under each of its names, in the order first declared.
class DeclaredNames {
 public:
  explicit DeclaredNames(const basic_env& part) {
    part.for_each_named_kind([&](const auto& entries) { add_all(entries); });
  }

  std::uint8_t kinds_of(IdOrOp name) const {
    const auto known = index_.find(name.number());
    return known == index_.end() ? 0 : names_[known->second].second;
  }

  const std::vector<std::pair<IdOrOp, std::uint8_t>>& names() const { return names_; }

 private:
  template <class Id>
  void add_all(const Declarations<Id>& entries) {
    for (Id entry : entries.oldest_first()) {
      const IdOrOp name = entry->name;
      const auto [known, added] = index_.try_emplace(name.number(), names_.size());
      if (added) names_.emplace_back(name, 0);
      names_[known->second].second |= kind_bit<Id>;
    }
  }

  std::vector<std::pair<IdOrOp, std::uint8_t>> names_;
  std::unordered_map<std::uint32_t, std::size_t> index_;
};

bool same_record(const Offer& a, const Offer& b) {
  const bool same_chain = a.chain && b.chain ? a.chain->same_node(*b.chain) : !a.chain == !b.chain;
  return a.name == b.name && a.part == b.part && a.inside == b.inside && a.kinds == b.kinds && same_chain &&
         a.chain_sort == b.chain_sort;
}

// The offers with the record after them, which the store may hold already: the records of a part after those of a
// chain are made again for each path up through it, and for the node that extends the chain by the part.
Offers with_offer(const Offers& offers, const Offer& offer) {
  const auto same = [&](const Offer* next) { return same_record(*next, offer); };
  if (const std::optional<Offers> longer = offers.longer_if(same)) return *longer;
  return offers.with(make<Offer>(offer));
}

// Whether a longer view of the offers that does not share what their store holds after them copies the store.
bool copied_if_longer(const Offers& offers, const Offer& offer) {
  if (offers.longer_if([&](const Offer* next) { return same_record(*next, offer); })) return false;
  return offers.longer_if([](const Offer*) { return true; }).has_value();
}

enum class Copy : std::uint8_t { where_needed, never };

// The part's names as its own hidings and renamings show them, newer than `offers`; none if that would copy the store
// of `offers` and `copy` forbids it.
std::optional<Offers> with_part(Offers offers, const basic_env& part, Copy copy = Copy::where_needed) {
  const DeclaredNames declared(part);
  const NamesThroughAdapts translation(part.adapts);
  bool shared = true;
  const auto add = [&](const Offer& offer) {
    shared = shared && (copy == Copy::where_needed || !copied_if_longer(offers, offer));
    if (shared) offers = with_offer(offers, offer);
  };
  for (const auto& [name, kinds] : declared.names())
    if (translation.inside_name(name) == name) add({name, &part, name, kinds});
  translation.for_each_mentioned([&](IdOrOp outside, std::optional<IdOrOp> inside) {
    const std::uint8_t kinds = inside && *inside != outside ? declared.kinds_of(*inside) : 0;
    if (kinds) add({outside, &part, *inside, kinds});
  });
  return shared ? std::optional(offers) : std::nullopt;
}

// The hidings and renamings of an `extend` over all that it offers: each name that they mention ends what is older,
// and a renamed name offers again what its old name offered.
Offers with_adapts(const Offers& whole, Adapts adapts) {
  Offers offers = whole;
  NamesThroughAdapts(adapts).for_each_mentioned([&](IdOrOp outside, std::optional<IdOrOp> inside) {
    offers = with_offer(offers, {outside});
    if (!inside) return;
    std::vector<const Offer*> renamed;
    for_each_offer(whole, *inside, [&](const Offer& offer) {
      renamed.push_back(&offer);
      return false;
    });
    for (auto offer = renamed.rbegin(); offer != renamed.rend(); ++offer) {
      Offer under_new_name = **offer;
      under_new_name.name = outside;
      offers = with_offer(offers, under_new_name);
    }
  });
  return offers;
}

struct SortAtHash {
  std::size_t operator()(SortAt sort) const { return std::hash<TypeId>{}(sort.sort) ^ sort.component; }
};

// The names whose records a half of several parts cannot add to a chain as they are: where two of its parts offer
// values of one name that take no sort or the same one, so that one meaning of the half may hide another
// but not what the first half offers; where a hiding or renaming in the half ends the name, which would end the first
// half's too; or where a record already stands for a chain inside the half.
std::unordered_set<std::uint32_t> names_sought_as_chains(const Offers& half) {
  std::unordered_map<std::uint32_t, std::unordered_set<SortAt, SortAtHash>> sorts_by_name;  // a null sort for none
  std::unordered_set<std::uint32_t> names;
  for (const Offer* offer : half.oldest_first()) {
    const std::uint32_t name = offer->name.number();
    if (!offer->part) names.insert(name);
    if ((offer->kinds & kind_bit<ValueId>) == 0) continue;
    const SortAt sort = common_sort_at(*offer);
    std::unordered_set<SortAt, SortAtHash>& sorts = sorts_by_name[name];
    if ((!sorts.empty() && (!sort.sort || sorts.contains(SortAt{}))) || !sorts.insert(sort).second) names.insert(name);
  }
  return names;
}

// The record of a name that the half offers, which stands for the whole half; none if the half offers nothing under
// it, as where it hides the name.
std::optional<Offer> chain_offer(const Offers& half, IdOrOp name, ClassEnv chain) {
  Offer record{name, nullptr, name, 0, chain};
  bool first_value = true;
  for_each_offer(half, name, [&](const Offer& offer) {
    record.kinds |= offer.kinds;
    if ((offer.kinds & kind_bit<ValueId>) == 0) return false;
    const SortAt sort = common_sort_and_next_at(offer);
    record.chain_sort = first_value ? sort : common_sort(sort, record.chain_sort);
    first_value = false;
    return false;
  });
  return record.kinds ? std::optional(record) : std::nullopt;
}

// What a half of several parts offers, after what the first half does, as `extend extend A with B with extend C with D`
// offers A, B, C and D, the newest last: each name that the half's records can offer as they are by them, and each
// other by one record for the whole half; while the half is short or no longer than the first half, so that a record
// is copied into few longer chains.
std::optional<Offers> with_records(const Offers& first, const Offers& second, ClassEnv second_env) {
  constexpr std::uint32_t short_enough = 64;
  if (second.size() > std::max(first.size(), short_enough)) return std::nullopt;
  const std::unordered_set<std::uint32_t> as_chains = names_sought_as_chains(second);
  std::unordered_set<std::uint32_t> chained;
  Offers offers = first;
  for (const Offer* offer : second.oldest_first()) {
    if (!as_chains.contains(offer->name.number()))
      offers = with_offer(offers, *offer);
    else if (chained.insert(offer->name.number()).second)
      if (const std::optional<Offer> record = chain_offer(second, offer->name, second_env))
        offers = with_offer(offers, *record);
  }
  return offers;
}

// The part's entries, kind by kind, each kind in listing order, placed before those of `after`.
ListedEntries with_listed_part(ListedEntries after, const basic_env& part) {
  std::vector<std::pair<std::optional<IdOrOp>, std::pair<void*, std::uint8_t>>> listed;
  const auto add_all = [&](const auto& entries) {
    using Id = std::ranges::range_value_t<decltype(in_listing_order(entries))>;
    for (Id entry : in_listing_order(entries)) listed.push_back({listed_name(entry->name), {entry, kind_bit<Id>}});
  };
  part.for_each_named_kind(add_all);
  add_all(part.axioms());
  after.first_order -= static_cast<std::int32_t>(listed.size());
  std::int32_t order = after.first_order;
  for (const auto& [name, entry] : listed) {
    if (name) after.by_name = after.by_name.with(make<ListedEntry>(*name, entry.first, order, entry.second));
    ++order;
  }
  return after;
}

// Whether the step leads into an `extend`, not into one part.
bool leads_into_chain(const PathStep& step) {
  const auto& extend = unwrapped(step.parent).get<class_env::extend_env>();
  return unwrapped(step.in_extension ? extend.second : extend.first).is<class_env::extend_env>();
}

// The product that a type reaches through the first component of each product, the elements of a set or list, the
// domain of a map, the parameter of a function and what an abbreviation stands for: `Int >< T0` in `Int >< T0 -> T0`;
// the type where it reaches none.
TypeExpr leading_product(TypeExpr type) {
  type = strip_brackets_and_subtypes(type);
  if (const std::optional<TypeExpr> meaning = abbreviated_type(type)) return leading_product(*meaning);
  if (type.is<type_expr::product>()) return type;
  if (const TypeExpr* element = set_element(type)) return leading_product(*element);
  if (const TypeExpr* element = list_element(type)) return leading_product(*element);
  if (const std::optional<MapParts> map = map_parts(type)) return leading_product(map->domain);
  if (const auto* function = type.as<type_expr::fun>()) return leading_product(function->parameter);
  return type;
}

// The type that stands first, through the same parts and the first component of each product: `T0` in `T0-set -> Int`,
// `Int` in `Int >< Int -> Int`; an empty product stands for itself.
TypeExpr leading_type(TypeExpr type) {
  const TypeExpr reached = leading_product(type);
  const auto* tuple = reached.as<type_expr::product>();
  return tuple && !tuple->components.empty() ? leading_type(tuple->components.front()) : reached;
}

bool is_predefined(TypeExpr type) {
  using namespace type_expr;
  return type.is<unit, bool_, int_, nat, real, text, char_, type_expr::time>();
}

TypeId sort_named(TypeExpr type) {
  const auto* name = type.as<type_expr::defined>();
  return name && name->id->definition.is<type_definition::sort>() ? name->id : nullptr;
}

// Visits what stands first in each component of the product that the type reaches, from the first, until `visit`
// returns true; or what stands first in the type, where it reaches none, which ends the descent.
template <class Visit>
void for_each_leading_component(TypeExpr type, const Visit& visit) {
  const TypeExpr product = leading_product(type);
  const auto* tuple = product.as<type_expr::product>();
  if (!tuple || tuple->components.empty()) {
    visit(product, 0);
    return;
  }
  std::uint32_t component = 0;
  for (TypeExpr part : tuple->components)
    if (visit(leading_type(part), component++)) return;
}

SortAt sort_reaching(TypeExpr type, bool to_next) {
  SortAt found;
  for_each_leading_component(type, [&](TypeExpr first, std::uint32_t component) {
    const TypeId sort = sort_named(first);
    if (sort && found.sort) {
      found.next = sort;
      found.next_component = component;
      return true;
    }
    if (sort) found = {sort, component};
    return sort ? !to_next : !is_predefined(first);
  });
  return found;
}

// `keys`, then the key of each sort that is not among them: the keys of a search differ.
SmallVector<SlotIndex::Key, 4> with_sort_keys(SmallVector<SlotIndex::Key, 4> keys, IdOrOp name,
                                              std::span<const SortAt> sorts, SlotIndex::Key (*key_of)(IdOrOp, SortAt)) {
  for (const SortAt sort : sorts)
    if (std::ranges::find(keys, key_of(name, sort)) == keys.end()) keys.push_back(key_of(name, sort));
  return keys;
}

}  // namespace

SortAt sort_at(TypeExpr type) { return sort_reaching(type, false); }
SortAt sort_and_next_at(TypeExpr type) { return sort_reaching(type, true); }

bool open_to_sorts(TypeExpr type) {
  bool open = false;
  for_each_leading_component(type, [&](TypeExpr first, std::uint32_t) {
    open = !sort_named(first) && !is_predefined(first);
    return open || sort_named(first);
  });
  return open;
}

bool open_to_next_sorts(TypeExpr type) {
  bool past_sort = false;
  bool open = false;
  for_each_leading_component(type, [&](TypeExpr first, std::uint32_t) {
    const bool sort = sort_named(first) != nullptr;
    if (!past_sort) {
      past_sort = sort;
      return !sort && !is_predefined(first);
    }
    open = !sort && !is_predefined(first);
    return open || sort;
  });
  return open;
}

SlotIndex::Key overload_key(IdOrOp name, SortAt sort) {
  constexpr SlotIndex::Key spread = 0x9E3779B1U;
  return name.number() * spread + (sort.sort ? 2 * (sort.sort->position.point + sort.component * spread) + 1 : 0);
}

SmallVector<SlotIndex::Key, 4> sort_keys(IdOrOp name, std::span<const SortAt> sorts) {
  return with_sort_keys({}, name, sorts, overload_key);
}

SmallVector<SlotIndex::Key, 4> overload_keys(IdOrOp name, std::span<const SortAt> sorts) {
  return with_sort_keys({overload_key(name, {})}, name, sorts, overload_key);
}

SlotIndex::Key finer_overload_key(IdOrOp name, SortAt sort) {
  constexpr SlotIndex::Key spread = 0x85EBCA6BU;
  if (!sort.next) return overload_key(name, sort);
  return overload_key(name, sort) + 4 * (sort.next->position.point + sort.next_component * spread + 1);
}

SmallVector<SlotIndex::Key, 4> finer_overload_keys(IdOrOp name, std::span<const SortAt> sorts) {
  return with_sort_keys(overload_keys(name, sorts), name, sorts, finer_overload_key);
}

SlotIndex::Key other_kinds_key(IdOrOp name) { return overload_key(name, {}) + 2; }

namespace {

template <SortAt (*sort_of)(TypeExpr)>
SortAt common_sort_of(const Offer& offer) {
  if (offer.chain) return offer.chain_sort;
  SortAt common;
  bool first = true;
  offer.part->values().for_each_named(offer.inside, [&](ValueId value) {
    const SortAt sort = sort_of(value->type);
    common = first ? sort : common_sort(sort, common);
    first = false;
  });
  return common;
}

}  // namespace

SortAt common_sort_at(const Offer& offer) { return common_sort_of<sort_at>(offer); }
SortAt common_sort_and_next_at(const Offer& offer) { return common_sort_of<sort_and_next_at>(offer); }

SlotIndex::Key offer_key(const Offer* offer) {
  if (offer->ends() || offer->kinds != kind_bit<ValueId>) return other_kinds_key(offer->name);
  return overload_key(offer->name, common_sort_at(*offer));
}

SlotIndex::Key finer_offer_key(const Offer* offer) {
  if (offer->ends() || offer->kinds != kind_bit<ValueId>) return other_kinds_key(offer->name);
  return finer_overload_key(offer->name, common_sort_and_next_at(*offer));
}

OfferIndex::Scratch::Scratch(OfferIndex& index, const Heap& heap) : index_(index), keys_{&heap} {
  index.scratch_ = &keys_;
}

OfferIndex::Scratch::~Scratch() {
  for (const void* key : keys_.kept) {
    index_.nodes_.erase(key);
    index_.paths_.erase(key);
    index_.entries_.erase(key);
    index_.axioms_.erase(key);
    index_.operator_renamings_.erase(key);
    index_.meanings_.erase(key);
  }
  index_.scratch_ = nullptr;
}

template <class Value, class Key, class Make>
const Value* OfferIndex::memoised(AddressMap<const Value*>& known, Key key, const Make& make) {
  if (const Value* const* found = known.find(key.address())) return *found;
  const Heap::Reopen on(scratch_ && scratch_->heap->holds(key.address()) ? Heap::current() : *heap_);
  if (scratch_) scratch_->note(key.address());
  std::optional<Value> made = make();
  const Value* kept = made ? vek::make<Value>(std::move(*made)) : nullptr;
  known.emplace(key.address(), kept);
  return kept;
}

const ListedEntries* OfferIndex::entries_of(ClassEnv env) {
  return memoised(entries_, env, [&] { return listed_entries(env); });
}

std::optional<ListedEntries> OfferIndex::listed_entries(ClassEnv env) {
  const ClassEnv node = unwrapped(env);
  if (const auto* part = node.as<basic_env>()) {
    ListedEntries entries = with_listed_part({}, *part);
    entries.outermost_adapts = part->adapts;
    return entries;
  }
  const auto& extend = node.get<class_env::extend_env>();
  const auto* first = unwrapped(extend.first).as<basic_env>();
  const ListedEntries* second = first ? entries_of(extend.second) : nullptr;
  if (!second) return std::nullopt;
  ListedEntries entries = with_listed_part(*second, *first);
  entries.outermost_adapts = concat(extend.adapts, second->outermost_adapts);
  return entries;
}

const Declarations<AxiomId>* OfferIndex::axioms_of(ClassEnv env) {
  return memoised(axioms_, env, [&] { return chained_axioms(env); });
}

std::optional<Declarations<AxiomId>> OfferIndex::chained_axioms(ClassEnv env) {
  const ClassEnv node = unwrapped(env);
  if (const auto* part = node.as<basic_env>()) return part->axioms();
  const auto& extend = node.get<class_env::extend_env>();
  const auto* last = unwrapped(extend.second).as<basic_env>();
  const Declarations<AxiomId>* first = last ? axioms_of(extend.first) : nullptr;
  if (!first) return std::nullopt;
  Declarations<AxiomId> axioms = *first;
  const Declarations<AxiomId> added = last->axioms();
  for (AxiomId axiom : added.oldest_first()) axioms = axioms.with(axiom);
  return axioms;
}

bool OfferIndex::renames_to_operators(ClassEnv env) {
  if (const bool* known = operator_renamings_.find(env.address())) return *known;
  const ClassEnv node = unwrapped(env);
  bool renames =
      std::ranges::any_of(adapts_of(node), [](const Adapt& adapt) { return adapt.outside && adapt.inside.as_op(); });
  if (const auto* extend = node.as<class_env::extend_env>())
    renames = renames || renames_to_operators(extend->first) || renames_to_operators(extend->second);
  operator_renamings_.emplace(env.address(), renames);
  if (scratch_) scratch_->note(env.address());
  return renames;
}

const List<ValueId>* OfferIndex::meanings_through(const Offer* record) const { return meanings_.find(record); }

void OfferIndex::keep_meanings(const Offer* record, List<ValueId> meanings) {
  Heap& heap = scratch_ && scratch_->heap->holds(record) ? Heap::current() : *heap_;
  if (&heap != &Heap::current()) {
    const Heap::Reopen on(heap);
    ListBuilder<ValueId> copy;
    for (ValueId value : meanings) copy.push_back(value);
    meanings = copy.finish();
  }
  if (scratch_) scratch_->note(record);
  meanings_.insert_or_assign(record, meanings);
}

const Offers* OfferIndex::of_node(ClassEnv env) {
  return memoised(nodes_, env, [&] { return node_offers(env); });
}

const Offers* OfferIndex::of_path(List<PathStep> path) {
  return memoised(paths_, path, [&] { return path_offers(path); });
}

std::optional<Offers> OfferIndex::node_offers(ClassEnv env) {
  const ClassEnv node = unwrapped(env);
  if (const auto* part = node.as<basic_env>()) return with_part({}, *part);
  const auto& extend = node.get<class_env::extend_env>();
  const Offers* first = of_node(extend.first);
  if (!first) return std::nullopt;
  std::optional<Offers> both;
  if (const auto* last = unwrapped(extend.second).as<basic_env>())
    both = with_part(*first, *last);
  else if (const Offers* second = of_node(extend.second))
    both = with_records(*first, *second, extend.second);
  return both ? std::optional(with_adapts(*both, extend.adapts)) : std::nullopt;
}

// The steps are searched from the innermost out, so the outermost offers the oldest records.
std::optional<Offers> OfferIndex::path_offers(List<PathStep> path) {
  if (path.empty()) return Offers{};
  const PathStep& step = path.front();
  const Offers* outer = closing_instantiation(step.parent) ? nullptr : of_path(path.tail());
  if (!outer || !step.in_extension) return outer ? std::optional(*outer) : std::nullopt;
  const ClassEnv half = Scope::other_half(step);
  if (outer->empty()) {
    // Where the step leads into a chain, as into `extend B with C` in `extend A with extend B with C`, the node that
    // extends the half holds its records after the half's first, so that a path inside the chain that repeats them
    // shares them, and one that does not is searched a step at a time, not copied. A step into one part has no path
    // inside it to share them, and its node may hold the part as it was when the step was taken: its records would
    // stand where those of the part's newer node belong, which would then copy those of the whole chain before it.
    if (leads_into_chain(step)) of_node(step.parent);
    const Offers* own = of_node(half);
    return own ? std::optional(*own) : std::nullopt;
  }
  // A path that would copy the records of the chain for one part is searched a step at a time: the part, then the
  // path above it by its records. In `extend A with extend B with C`, where the node holds A's records, then what the
  // chain `extend B with C` offers, from inside C the path finds C, B, then A's records.
  const auto* part = unwrapped(half).as<basic_env>();
  return part ? with_part(*outer, *part, Copy::never) : std::nullopt;
}

}  // namespace vek
