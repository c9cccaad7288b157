// What a class environment offers from outside, by name, so that a search need not walk every part of a long chain
// of `extend`s: in `extend extend A with B with C`, from inside C, all of A and B.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "env/adapts.h"
#include "env/scope.h"
#include "support/address_map.h"
#include "support/small_vector.h"

namespace vek {

// The sort that tells apart the meanings of a name that many records share. A type starts with what stands first in
// it, through the first component of each product, the elements of a set or list, the domain of a map, the parameter
// of a function and what an abbreviation stands for: `T0` in `T0 >< T0 -> T0`, in `T0-set -> Int` and in `A0 -> Int`
// where `A0 = T0 >< Int`. Through the same parts, it takes the sort of the first component of the product that it
// reaches (or of itself, if it reaches none) that starts with a sort, where each component before it starts with a
// predefined type: `T0` at 0 in all of these, and `T0` at 1 in `Int >< T0 -> T0`. The relation compares those parts of
// two types of one shape first; a predefined type relates to no sort, and two sorts relate only through the coercions
// of a union, which two meanings compared never use, nor an argument of a sort that has none: so two values whose
// types take two sorts never overlap, neither hides the other, and neither applies to an argument that takes the
// other's without coercions (`isolated_sort_at`). A component that may stand for another type, as a variable does,
// ends the search with none.
// Values are entered once the types that they name are resolved, so what an abbreviation stands for is known by then.
// Meanings that take one sort there, as `+ : S >< T0 -> T0` and `+ : S >< T1 -> T1` do, are told apart further by the
// sort of the next component after it that starts with one, where each between starts with a predefined type: `T0` at
// 1. Two types that take one sort, each with a next sort, never overlap where those differ, for the same reasons. The
// next sort refines the key; the sort alone, with its component, is what two of them compare by.
struct SortAt {
  TypeId sort = nullptr;  // none if no component tells
  std::uint32_t component = 0;
  std::uint32_t next_component = 0;
  TypeId next = nullptr;  // none if no later component tells
  bool operator==(const SortAt& other) const { return sort == other.sort && component == other.component; }
  bool same_next(const SortAt& other) const { return next == other.next && next_component == other.next_component; }
  SortAt without_next() const { return {sort, component}; }
};
SortAt sort_at(TypeExpr type);  // without the next sort
SortAt sort_and_next_at(TypeExpr type);
// The sort that two types take in common, with the next sort only if they take that too; none if they take two.
inline SortAt common_sort(const SortAt& first, const SortAt& second) {
  if (!(first == second)) return {};
  return first.same_next(second) ? first : first.without_next();
}
// Whether a type that takes no sort may still overlap one that takes a sort: a component of it starts with neither a
// sort nor a predefined type, as none of `Int >< Int -> Int` does.
bool open_to_sorts(TypeExpr type);
// Whether a type that takes a sort but no next one may still overlap one that takes a next sort: a component after its
// sort starts with neither a sort nor a predefined type, as the second of `S >< any` does.
bool open_to_next_sorts(TypeExpr type);

// A name under which a part is seen from outside, with the name that the part declares and the kinds of entry
// (`kind_bit`) that it declares under it. A record may stand instead for a whole chain of parts to the right, whose
// meanings of the name are not those of its parts searched as one with the chain around it: in `extend A with extend
// B with C`, where B and C both declare `g : Int`, C's hides B's but not A's. The name is then sought in that chain
// from outside, under the name that the chain offers. A record of neither ends the search for its name: what is older
// is hidden, or renamed away.
struct Offer {
  IdOrOp name;
  const class_env::basic_env* part = nullptr;
  IdOrOp inside{};
  std::uint8_t kinds = 0;
  std::optional<ClassEnv> chain{};
  SortAt chain_sort{};  // that all the chain's values of the name take, if they all take one, with its next sort

  bool ends() const { return !part && !chain; }
};

// Oldest part first, each record newer than those of the parts that it is searched after.
using Offers = Declarations<const Offer*>;

// A name's meanings whose types take a sort, or none, by the sort: in the index of a part's values by kind, and of
// records.
SlotIndex::Key overload_key(IdOrOp name, SortAt sort);
// Those of the meanings of each sort, not of those that take none.
SmallVector<SlotIndex::Key, 4> sort_keys(IdOrOp name, std::span<const SortAt> sorts);
// Those that may take one of the sorts: the meanings that take none, and those of each sort.
SmallVector<SlotIndex::Key, 4> overload_keys(IdOrOp name, std::span<const SortAt> sorts);
// The same by the sort and the next sort, in an index of its own: that of a sort without a next one is its key above.
SlotIndex::Key finer_overload_key(IdOrOp name, SortAt sort);
// Those that may take one of the sorts, each with a next sort: the meanings that take none, those of each sort that
// take no next sort, and those of each sort and its next.
SmallVector<SlotIndex::Key, 4> finer_overload_keys(IdOrOp name, std::span<const SortAt> sorts);

// The key of a record in the index of records by kind (`Offers::find_keyed<offer_key>`): a record of values only has
// that of the sort which all its meanings take, if they all take one; a record that holds other kinds, or ends the
// name, has a key of its own, which `other_kinds_key` gives. In `extend extend class value f : T0 -> Int end with class
// value f : T1 -> Int end with ...`, the part of f that takes T5 is found among thousands by its sort, and a search for
// a variable f finds none without reading one of them.
SlotIndex::Key offer_key(const Offer* offer);
// The same by `finer_overload_key`, in the index of records by kind and next sort (`Offers::find_finely_keyed`).
SlotIndex::Key finer_offer_key(const Offer* offer);
SlotIndex::Key other_kinds_key(IdOrOp name);
// The sort that all the meanings of a record of values take, if they all take one; and with the next sort that they
// all take, if they do.
SortAt common_sort_at(const Offer& offer);
SortAt common_sort_and_next_at(const Offer& offer);

// An entry of a class, with its place among those that the class lists.
struct ListedEntry {
  IdOrOp name;
  void* entry;
  std::int32_t order;
  std::uint8_t kind;
};

// Every entry of a part by name, or of an `extend` of one part by such a class, as `extend A with extend B with ... C`
// is; with the place of the first entry, and the hidings and renamings between the last part and the users of the
// class (`outermost_adapts`).
struct ListedEntries {
  Declarations<const ListedEntry*> by_name;
  std::int32_t first_order = 0;
  Adapts outermost_adapts{};
};

// The entries of one kind of the second half of an `extend` that may meet one of the first, in the order of the second
// half, and what their names become outside it.
template <class Id>
struct MeetingEntries {
  std::vector<Id> entries;
  Adapts outermost_adapts;
};

// The records of a scratch heap of which a cache has kept something, which it forgets when that heap ends.
struct ScratchKeys {
  const Heap* heap;
  std::vector<const void*> kept{};

  void note(const void* key) {
    if (heap->holds(key)) kept.push_back(key);
  }
};

// The offers of each node, and of each path of steps up through `extend`s, that can be searched as a whole: a node
// that is one part, or extends such a node by one part; a path whose steps reach such nodes, each beyond the first a
// single part, and meet no instantiation on the way. Searching the records, newest first, finds what the walk finds in
// the order in which it finds it, so that each search costs as much as what it finds, however deep the chain.
class OfferIndex {
 public:
  // While a definition is checked on a scratch heap, until the end of the block: what the index finds of a node or
  // path of that heap it forgets when the block ends, and what it finds of an older one it makes on its own heap.
  class Scratch {
   public:
    Scratch(OfferIndex& index, const Heap& heap);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

   private:
    OfferIndex& index_;
    ScratchKeys keys_;
  };

  bool in_scratch() const { return scratch_ != nullptr; }

  const Offers* of_node(ClassEnv env);
  const Offers* of_path(List<PathStep> path);
  const ListedEntries* entries_of(ClassEnv env);
  // The axioms of every part of a node that is one part, or extends such a node by one part.
  const Declarations<AxiomId>* axioms_of(ClassEnv env);
  // Whether a renaming in any part or node gives an item the name of an operator: `use a for +`.
  bool renames_to_operators(ClassEnv env);

  // The meanings of its name that a search finds in the records up to this one, where nothing outside the chain
  // offers the name, as a search kept them: the records before one never change, so a search from a newer part reads
  // only those after the newest that is kept. In `extend ... with class value g : Int, y1 : Int = g end with ...`,
  // each use of g reads the record of its part and the one before.
  const List<ValueId>* meanings_through(const Offer* record) const;
  void keep_meanings(const Offer* record, List<ValueId> meanings);

 private:
  std::optional<Declarations<AxiomId>> chained_axioms(ClassEnv env);

  std::optional<ListedEntries> listed_entries(ClassEnv env);

  std::optional<Offers> node_offers(ClassEnv env);
  std::optional<Offers> path_offers(List<PathStep> path);

  // What is found of a node or path, on the heap of the record or the index's own; null where there is nothing.
  AddressMap<const Offers*> nodes_;
  AddressMap<const Offers*> paths_;
  AddressMap<const ListedEntries*> entries_;
  AddressMap<const Declarations<AxiomId>*> axioms_;
  AddressMap<bool> operator_renamings_;
  AddressMap<List<ValueId>> meanings_;
  Heap* heap_ = &Heap::current();
  ScratchKeys* scratch_ = nullptr;

  template <class Value, class Key, class Make>
  const Value* memoised(AddressMap<const Value*>& known, Key key, const Make& make);
};

// Visits the records of the name that a search meets, newest first, until `visit` returns true or the name ends.
template <class Visit>
void for_each_offer(const Offers& offers, IdOrOp name, Visit visit) {
  offers.find_if(name, [&](const Offer* offer) { return offer->ends() || visit(*offer); });
}

// An axiom may have no name, and then meets no other.
inline std::optional<IdOrOp> listed_name(IdOrOp name) { return name; }
inline std::optional<IdOrOp> listed_name(Ident name) { return IdOrOp(name); }
inline std::optional<IdOrOp> listed_name(std::optional<Ident> name) {
  return name ? std::optional<IdOrOp>(*name) : std::nullopt;
}

// The entries of the second half whose names, once through its outermost hidings and renamings, may be those under
// which the first half, where it is one part, offers an entry of their kind: one that it declares and does not hide,
// or that its renamings give. They cost what the first declares and what the adaptations mention, not what the
// second declares; for other halves, there is no result.
template <class Id>
std::optional<MeetingEntries<Id>> entries_named_as_in_first(OfferIndex& index, const class_env::extend_env& extend) {
  const auto* first = unwrapped(extend.first).as<class_env::basic_env>();
  const ListedEntries* second = first ? index.entries_of(extend.second) : nullptr;
  if (!second) return std::nullopt;
  std::vector<const ListedEntry*> found;
  std::unordered_set<std::uint32_t> names;
  const auto add_named = [&](IdOrOp name) {
    if (!names.insert(name.number()).second) return;
    second->by_name.for_each_named(name, [&](const ListedEntry* listed) {
      if (listed->kind == kind_bit<Id>) found.push_back(listed);
    });
  };
  // The names of axioms are never hidden or renamed.
  const auto offered = [&](std::optional<IdOrOp> name) {
    if (name && (std::same_as<Id, AxiomId> || look_through_adapts(*name, first->adapts))) add_named(*name);
  };
  for (Id entry : declarations<Id>(*first).oldest_first()) offered(listed_name(entry->name));
  for (const Adapt& adapt : first->adapts) offered(adapt.outside);
  const std::unordered_set<std::uint32_t> offered_names = names;
  for (const Adapt& adapt : second->outermost_adapts) {
    const std::optional<IdOrOp> outside = name_outside_adapts(adapt.inside, second->outermost_adapts);
    if (outside && offered_names.contains(outside->number())) add_named(adapt.inside);
  }
  std::ranges::sort(found, {}, &ListedEntry::order);
  MeetingEntries<Id> meeting{{}, second->outermost_adapts};
  for (const ListedEntry* listed : found) meeting.entries.push_back(static_cast<Id>(listed->entry));
  return meeting;
}

}  // namespace vek
