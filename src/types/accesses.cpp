#include "types/accesses.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <unordered_set>
#include <vector>

namespace vek {

using resolved_access::channel;
using resolved_access::qualany;
using resolved_access::variable;

namespace {

// Calls `test` with the variable, channel or object that the access is about; false for `any` and `free`.
template <class Test>
bool test_entry(ResolvedAccess access, const Test& test) {
  return access.match<bool>([&](const variable& a) { return test(a.id); }, [&](const channel& a) { return test(a.id); },
                            [&](const qualany& a) { return test(object_expr_id(a.object)); },
                            [](const auto&) { return false; });
}

bool access_covers(ResolvedAccess access, ResolvedAccess other) {
  if (other.is<resolved_access::free>()) return true;
  return test_entry(access, [&](const void* entry) {
    return test_entry(other, [&](const void* other_entry) { return entry == other_entry; });
  });
}

bool access_within_declared(const Context& cx, ResolvedAccess found, ResolvedAccess declared) {
  if (access_covers(found, declared)) return true;
  if (declared.is<resolved_access::any>())
    return found.is<resolved_access::any>() || test_entry(found, [&](auto entry) { return cx.scope.holds(entry); });
  const auto* whole = declared.as<qualany>();
  return whole &&
         test_entry(found, [&](auto entry) { return in_class_env(entry, object_expr_id(whole->object)->outer_env); });
}

// Whether a `free` in the list lets every access of its mode through. An operand of `||` in a chain of n is held
// against that, and looking at each of its accesses instead would cost n for each of the n operands.
bool admits_all(Accesses declared) {
  return std::ranges::any_of(declared, [](ResolvedAccess access) { return access.is<resolved_access::free>(); });
}

// The variable, channel or object that the access is about; none for `any` and `free`.
const void* entry_of(ResolvedAccess access) {
  const void* found = nullptr;
  test_entry(access, [&](const void* entry) { return (found = entry) != nullptr; });
  return found;
}

}  // namespace

// Where the accesses of a long list that name each entry stand in it, and whether it holds `free`: an open-addressing
// table on the heap. A place is kept less `origin`, so that a list that has more cells in front of it moves them all.
struct AccessIndex {
  struct Places {
    std::int64_t place;
    const Places* next;
  };
  struct Slot {
    const void* entry;
    const Places* places;
  };
  std::span<Slot> slots;
  std::size_t used = 0;
  bool holds_free = false;
  std::int64_t origin = 0;

  bool holds(const void* entry) const { return entry && !slots.empty() && slot(entry)->places; }

  void add(ResolvedAccess access, Accesses::Place place) {
    holds_free = holds_free || access.is<resolved_access::free>();
    const void* entry = entry_of(access);
    if (!entry) return;
    if (2 * (used + 1) > slots.size()) grow();
    Slot& found = *slot(entry);
    if (!found.entry) {
      found.entry = entry;
      ++used;
    }
    found.places = make<Places>(static_cast<std::int64_t>(place) - origin, found.places);
  }

  // The first `count` accesses of the list, which stand `offset` cells further on in the indexed one.
  void add_all(Accesses accesses, std::size_t count, std::size_t offset) {
    for (auto access = accesses.begin(); count > 0; ++access, --count) add(*access, offset + access.place());
  }

  // The indexed list has `count` more cells in front.
  void move_back(std::size_t count) { origin += static_cast<std::int64_t>(count); }

  // Takes out the places of the accesses that name the entry.
  void take_places(const void* entry, std::vector<Accesses::Place>& taken) {
    if (!holds(entry)) return;
    Slot& found = *slot(entry);
    for (const Places* at = found.places; at; at = at->next)
      taken.push_back(static_cast<Accesses::Place>(at->place + origin));
    found.places = nullptr;
  }

 private:
  Slot* slot(const void* entry) const {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15U;
    for (std::uint64_t at = (reinterpret_cast<std::uintptr_t>(entry) * spread) >> 32U;; ++at)
      if (Slot& here = slots[at & (slots.size() - 1)]; !here.entry || here.entry == entry) return &here;
  }

  void grow() {
    const std::span<Slot> old = slots;
    const std::size_t capacity = std::max<std::size_t>(64, 2 * old.size());
    slots = {make_array<Slot>(capacity), capacity};
    for (const Slot& kept : old)
      if (kept.entry) *slot(kept.entry) = kept;
  }
};

namespace {

// Lists shorter than this are walked; they are the usual ones.
constexpr std::size_t indexed_from = 16;

// The index of a long list, made when first asked for.
AccessIndex* index_of(Accesses accesses) {
  if (accesses.length() < indexed_from) return nullptr;
  if (!accesses.index()) {
    const Heap::Reopen on(accesses.heap());
    AccessIndex* index = make<AccessIndex>();
    index->add_all(accesses, accesses.length(), 0);
    accesses.keep_index(index);
  }
  return accesses.index();
}

// Whether `few` may cover something of the indexed list: certainly not if that holds none of their entries.
bool may_cover_some(Accesses few, const AccessIndex& index) {
  return std::ranges::any_of(
      few, [&](ResolvedAccess access) { return access.is<resolved_access::free>() || index.holds(entry_of(access)); });
}

bool holds_free(Accesses accesses) {
  return std::ranges::any_of(accesses, [](ResolvedAccess access) { return access.is<resolved_access::free>(); });
}

// What `second`, which holds no `free` and so covers what names one of its entries, does not cover of the indexed
// `first`: those accesses are left out where they stand, so that the rest of `first` is shared, not copied. `vn` leaves
// out one access of `v0 + ... + vn`, wherever it stands. The index loses them, and so no longer belongs to `first`.
Accesses without_named(Accesses first, Accesses second, AccessIndex& index) {
  std::vector<Accesses::Place> covered;
  for (const ResolvedAccess access : second) index.take_places(entry_of(access), covered);
  if (covered.empty()) return first;
  first.keep_index(nullptr);
  return first.without(covered);
}

// What `second` does not cover of `first`, found through the index of `first` if it has one that can tell.
Accesses without_covered(Accesses first, Accesses second, AccessIndex* index) {
  if (index && !holds_free(second)) return without_named(first, second, *index);
  return filter_list(first, [&](ResolvedAccess access) { return !access_covered(access, second); });
}

// Hands the index of `longer` to the union, which reads the cells that it knows, and tells it where the other
// accesses stand: the first `count` of `added`, `offset` cells further on. So a chain of unions indexes each access
// once. The union is made on the current heap, so what the index gains there may be too.
void pass_index(AccessIndex& index, Accesses longer, Accesses united, Accesses added, std::size_t count,
                std::size_t offset) {
  index.add_all(added, count, offset);
  longer.keep_index(nullptr);
  united.keep_index(&index);
}

}  // namespace

bool access_covered(ResolvedAccess access, Accesses accesses) {
  if (const AccessIndex* index = index_of(accesses)) return index->holds_free || index->holds(entry_of(access));
  return std::ranges::any_of(accesses, [&](ResolvedAccess other) { return access_covers(access, other); });
}

// A short `first` is looked up in `second`. A long one is kept whole, and so shared, unless `second` names something
// in it, which the index of `first` tells; and what `second` covers is left out of its cells where it stands.
Accesses union_accesses(Accesses first, Accesses second) {
  if (second.empty()) return first;
  const bool first_longer = first.length() > second.length();
  AccessIndex* index = first_longer ? index_of(first) : nullptr;
  const Accesses kept = index && !may_cover_some(second, *index) ? first : without_covered(first, second, index);
  const Accesses united = Accesses::joined(kept, second);
  // A `second` with holes is copied into the union, and so is a `first` that something was linked after.
  const std::size_t in_front = united.cell_count() - second.cell_count();
  if (second.has_holes()) return united;
  if (first_longer && index && united.shares_front(first)) {
    pass_index(*index, first, united, second, second.length(), in_front);
  } else if (!first_longer && second.index() && !united.same_node(second)) {
    second.index()->move_back(in_front);
    pass_index(*second.index(), second, united, united, kept.length(), 0);
  }
  return united;
}

Effects union_impure_effects(const Effects& first, const Effects& second) {
  Effects united;
  for (const AccessMode mode : access_modes) united[mode] = union_accesses(first[mode], second[mode]);
  return united;
}

bool access_within_some(const Context& cx, ResolvedAccess found, Accesses declared) {
  return std::ranges::any_of(declared, [&](ResolvedAccess one) { return access_within_declared(cx, found, one); });
}

bool effects_fit(const Context& cx, const Effects& found, const Effects& declared) {
  if (found.pure()) return true;  // as most values are, which reach no variable or channel
  for (const AccessMode mode : access_modes) {
    if (admits_all(declared[mode]) || (mode == AccessMode::read && admits_all(declared.writes))) continue;
    for (const ResolvedAccess access : found[mode]) {
      const bool writable = mode == AccessMode::read && access_within_some(cx, access, declared.writes);
      if (!writable && !access_within_some(cx, access, declared[mode])) return false;
    }
  }
  return true;
}

}  // namespace vek
