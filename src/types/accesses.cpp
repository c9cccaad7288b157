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

// How many accesses of a long list name each entry, and whether it holds `free`: an open-addressing table on the heap.
struct AccessIndex {
  struct Slot {
    const void* entry;
    std::size_t count;
  };
  std::span<Slot> slots;
  std::size_t used = 0;
  bool holds_free = false;

  std::size_t count(const void* entry) const {
    if (!entry || slots.empty()) return 0;
    const Slot& found = *slot(entry);
    return found.entry == entry ? found.count : 0;
  }

  bool holds(const void* entry) const { return count(entry) > 0; }

  void add(ResolvedAccess access) {
    holds_free = holds_free || access.is<resolved_access::free>();
    const void* entry = entry_of(access);
    if (!entry) return;
    if (2 * (used + 1) > slots.size()) grow();
    Slot& found = *slot(entry);
    if (!found.entry) {
      found.entry = entry;
      ++used;
    }
    ++found.count;
  }

  // Of an access that the list holds. A `free` is left out only where another one comes.
  void remove(ResolvedAccess access) {
    if (const void* entry = entry_of(access)) --slot(entry)->count;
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
    for (const ResolvedAccess access : accesses) index->add(access);
    accesses.keep_index(index);
  }
  return accesses.index();
}

// Whether `few` may cover something of the indexed list: certainly not if that holds none of their entries.
bool may_cover_some(Accesses few, const AccessIndex& index) {
  return std::ranges::any_of(
      few, [&](ResolvedAccess access) { return access.is<resolved_access::free>() || index.holds(entry_of(access)); });
}

// How many accesses of the indexed list name an entry of `covering`.
std::size_t count_naming(const AccessIndex& index, Accesses covering) {
  std::unordered_set<const void*> counted;
  std::size_t count = 0;
  for (const ResolvedAccess access : covering)
    if (const void* entry = entry_of(access); entry && counted.insert(entry).second) count += index.count(entry);
  return count;
}

// What `second`, which holds no `free` and so covers what names one of its entries, does not cover of the indexed
// `first`, whose index loses what is left out. Once the index has counted all that is covered, the rest of `first` is
// shared, not copied: `v0` leaves off the front of `v0 + v1 + ... + vn`, and keeps the rest as it is.
Accesses without_counted(Accesses first, Accesses second, AccessIndex& index) {
  std::vector<ResolvedAccess> kept;
  std::size_t passed = 0;
  auto access = first.begin();
  for (std::size_t left = count_naming(index, second); left > 0 && access != first.end(); ++access, ++passed) {
    if (!access_covered(*access, second)) {
      kept.push_back(*access);
      continue;
    }
    index.remove(*access);
    --left;
  }
  if (passed == 0) return first;
  return Accesses::joined(Accesses::of(kept), first.without_front(passed));
}

bool holds_free(Accesses accesses) {
  return std::ranges::any_of(accesses, [](ResolvedAccess access) { return access.is<resolved_access::free>(); });
}

// What `second` does not cover of `first`; the index of `first`, if given, loses what is left out.
Accesses without_covered(Accesses first, Accesses second, AccessIndex* index) {
  if (index && !holds_free(second)) return without_counted(first, second, *index);
  return filter_list(first, [&](ResolvedAccess access) {
    if (!access_covered(access, second)) return true;
    if (index) index->remove(access);
    return false;
  });
}

// The union takes over the index of `longer`, which learns what else it holds, so that a chain of unions indexes
// each access once. A union that is `added` itself, all of `longer` being covered, is an older list, which may outlive
// the index; any other is made on the current heap, so what the index gains may be too.
void pass_index(AccessIndex* index, Accesses longer, Accesses added, Accesses united) {
  if (!index || united.same_node(longer)) return;
  longer.keep_index(nullptr);
  if (united.same_node(added)) return;
  for (const ResolvedAccess access : added) index->add(access);
  united.keep_index(index);
}

}  // namespace

bool access_covered(ResolvedAccess access, Accesses accesses) {
  if (const AccessIndex* index = index_of(accesses)) return index->holds_free || index->holds(entry_of(access));
  return std::ranges::any_of(accesses, [&](ResolvedAccess other) { return access_covers(access, other); });
}

// A short `first` is looked up in `second`. A long one is kept whole, and so shared, unless `second` names something
// in it, which the index of `first` tells; and what `second` covers at its front is simply left off.
Accesses union_accesses(Accesses first, Accesses second) {
  if (second.empty()) return first;
  const bool first_longer = first.length() > second.length();
  AccessIndex* index = first_longer ? index_of(first) : nullptr;
  const Accesses kept = index && !may_cover_some(second, *index) ? first : without_covered(first, second, index);
  const Accesses united = Accesses::joined(kept, second);
  if (first_longer)
    pass_index(index, first, second, united);
  else
    pass_index(second.index(), second, kept, united);
  return united;
}

Effects union_effects(const Effects& first, const Effects& second) {
  if (first.pure()) return second;
  Effects united;
  for (const AccessMode mode : access_modes) united[mode] = union_accesses(first[mode], second[mode]);
  return united;
}

bool access_within_some(const Context& cx, ResolvedAccess found, Accesses declared) {
  return std::ranges::any_of(declared, [&](ResolvedAccess one) { return access_within_declared(cx, found, one); });
}

bool effects_fit(const Context& cx, const Effects& found, const Effects& declared) {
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
