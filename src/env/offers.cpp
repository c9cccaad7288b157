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

// The offers with the record after them, which the store may hold already: the records of a part after those of a
// chain are made again for each path up through it, and for the node that extends the chain by the part.
Offers with_offer(const Offers& offers, const Offer& offer) {
  const auto same = [&](const Offer* next) {
    return next->name == offer.name && next->part == offer.part && next->inside == offer.inside &&
           next->kinds == offer.kinds;
  };
  if (const std::optional<Offers> longer = offers.longer_if(same)) return *longer;
  return offers.with(make<Offer>(offer));
}

// The part's names as its own hidings and renamings show them, newer than `offers`.
Offers with_part(Offers offers, const basic_env& part) {
  const DeclaredNames declared(part);
  const NamesThroughAdapts translation(part.adapts);
  for (const auto& [name, kinds] : declared.names())
    if (translation.inside_name(name) == name) offers = with_offer(offers, {name, &part, name, kinds});
  translation.for_each_mentioned([&](IdOrOp outside, std::optional<IdOrOp> inside) {
    const std::uint8_t kinds = inside && *inside != outside ? declared.kinds_of(*inside) : 0;
    if (kinds) offers = with_offer(offers, {outside, &part, *inside, kinds});
  });
  return offers;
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
    for (auto offer = renamed.rbegin(); offer != renamed.rend(); ++offer)
      offers = with_offer(offers, {outside, (*offer)->part, (*offer)->inside, (*offer)->kinds});
  });
  return offers;
}

// What a half of several parts offers, after what the first half does, as `extend extend A with B with extend C with D`
// offers A, B, C and D, the newest last: where no two of its parts offer values of one name but of a sort of their
// own each, so that no meaning of the half hides another and its parts may be searched as one chain; where no hiding
// or renaming in it ends a name, which would end the first half's too; and while it is short or no longer than the
// first half, so that a record is copied into few longer chains.
std::optional<Offers> with_records(const Offers& first, const Offers& second) {
  constexpr std::uint32_t short_enough = 64;
  if (second.size() > std::max(first.size(), short_enough)) return std::nullopt;
  std::unordered_map<std::uint32_t, std::unordered_set<TypeId>> sorts_by_name;  // a null sort if it takes none
  Offers offers = first;
  for (const Offer* offer : second.oldest_first()) {
    if (!offer->part) return std::nullopt;
    if ((offer->kinds & kind_bit<ValueId>) != 0) {
      const TypeId sort = common_parameter_sort(*offer);
      std::unordered_set<TypeId>& sorts = sorts_by_name[offer->name.number()];
      if (!sorts.empty() && (!sort || sorts.contains(nullptr))) return std::nullopt;
      if (!sorts.insert(sort).second) return std::nullopt;
    }
    offers = with_offer(offers, *offer);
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

}  // namespace

TypeId parameter_sort(TypeExpr type) {
  const auto* function = strip_brackets_and_subtypes(type).as<type_expr::fun>();
  if (!function) return nullptr;
  const auto* name = strip_brackets_and_subtypes(function->parameter).as<type_expr::defined>();
  return name && name->id->definition.is<type_definition::sort>() ? name->id : nullptr;
}

SlotIndex::Key overload_key(IdOrOp name, TypeId sort) {
  return name.number() * 0x9E3779B1U + (sort ? 2 * sort->position.point + 1 : 0);
}

SmallVector<SlotIndex::Key, 4> overload_keys(IdOrOp name, std::span<const TypeId> sorts) {
  SmallVector<SlotIndex::Key, 4> keys{overload_key(name, nullptr)};
  for (const TypeId sort : sorts)
    if (std::ranges::find(keys, overload_key(name, sort)) == keys.end()) keys.push_back(overload_key(name, sort));
  return keys;
}

SlotIndex::Key other_kinds_key(IdOrOp name) { return overload_key(name, nullptr) + 2; }

TypeId common_parameter_sort(const Offer& offer) {
  TypeId common = nullptr;
  bool first = true;
  offer.part->values().for_each_named(offer.inside, [&](ValueId value) {
    const TypeId sort = parameter_sort(value->type);
    common = first || sort == common ? sort : nullptr;
    first = false;
  });
  return common;
}

SlotIndex::Key offer_key(const Offer* offer) {
  if (!offer->part || offer->kinds != kind_bit<ValueId>) return other_kinds_key(offer->name);
  return overload_key(offer->name, common_parameter_sort(*offer));
}

OfferIndex::Scratch::Scratch(OfferIndex& index, const Heap& heap) : index_(index), keys_{&heap} {
  index.scratch_ = index.declared_kinds_.scratch = &keys_;
}

OfferIndex::Scratch::~Scratch() {
  for (const void* key : keys_.kept) {
    index_.nodes_.erase(key);
    index_.paths_.erase(key);
    index_.entries_.erase(key);
    index_.axioms_.erase(key);
    index_.operator_renamings_.erase(key);
    index_.declared_kinds_.by_node.erase(key);
  }
  index_.scratch_ = index_.declared_kinds_.scratch = nullptr;
}

template <class Value, class Key, class Make>
const Value* OfferIndex::memoised(std::unordered_map<const void*, std::optional<Value>>& known, Key key,
                                  const Make& make) {
  auto found = known.find(key.address());
  if (found != known.end()) return found->second ? &*found->second : nullptr;
  const Heap::Reopen on(scratch_ && scratch_->heap->holds(key.address()) ? Heap::current() : *heap_);
  if (scratch_) scratch_->note(key.address());
  found = known.emplace(key.address(), make()).first;
  return found->second ? &*found->second : nullptr;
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
  if (const auto known = operator_renamings_.find(env.address()); known != operator_renamings_.end())
    return known->second;
  const ClassEnv node = unwrapped(env);
  bool renames =
      std::ranges::any_of(adapts_of(node), [](const Adapt& adapt) { return adapt.outside && adapt.inside.as_op(); });
  if (const auto* extend = node.as<class_env::extend_env>())
    renames = renames || renames_to_operators(extend->first) || renames_to_operators(extend->second);
  operator_renamings_.emplace(env.address(), renames);
  if (scratch_) scratch_->note(env.address());
  return renames;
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
    both = with_records(*first, *second);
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
    const Offers* own = of_node(half);
    return own ? std::optional(*own) : std::nullopt;
  }
  const auto* part = unwrapped(half).as<basic_env>();
  return part ? std::optional(with_part(*outer, *part)) : std::nullopt;
}

}  // namespace vek
