#include "types/accesses.h"

#include <algorithm>
#include <cstdint>
#include <span>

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

// The entries that a long list of accesses holds, and whether it holds `free`: an open-addressing table on the heap.
struct AccessIndex {
  std::span<const void*> slots;
  std::size_t size = 0;
  bool holds_free = false;

  bool holds(const void* entry) const { return entry && !slots.empty() && *slot(entry) == entry; }

  void add(ResolvedAccess access) {
    holds_free = holds_free || access.is<resolved_access::free>();
    const void* entry = entry_of(access);
    if (!entry || holds(entry)) return;
    if (2 * (size + 1) > slots.size()) grow();
    *slot(entry) = entry;
    ++size;
  }

 private:
  const void** slot(const void* entry) const {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15U;
    for (std::uint64_t at = (reinterpret_cast<std::uintptr_t>(entry) * spread) >> 32U;; ++at)
      if (const void*& here = slots[at & (slots.size() - 1)]; !here || here == entry) return &here;
  }

  void grow() {
    const std::span<const void*> old = slots;
    const std::size_t capacity = std::max<std::size_t>(64, 2 * old.size());
    slots = {make_array<const void*>(capacity), capacity};
    for (const void* entry : old)
      if (entry) *slot(entry) = entry;
  }
};

namespace {

// Lists shorter than this are walked; they are the usual ones.
constexpr std::size_t indexed_from = 16;

// The index of a long list, made when first asked for.
const AccessIndex* index_of(Accesses accesses) {
  if (accesses.length() < indexed_from) return nullptr;
  if (!accesses.index()) {
    AccessIndex* index = make<AccessIndex>();
    for (const ResolvedAccess access : accesses) index->add(access);
    accesses.keep_index(index);
  }
  return accesses.index();
}

// Whether `few` may cover something of `many`: certainly not if `many` is long and holds none of their entries.
bool may_cover_some(Accesses few, Accesses many) {
  const AccessIndex* index = index_of(many);
  return !index || std::ranges::any_of(few, [&](ResolvedAccess access) {
    return access.is<resolved_access::free>() || index->holds(entry_of(access));
  });
}

// The union of `longer` and `shorter` takes over the index of `longer`, so that a chain of unions indexes each access
// once.
void pass_index(Accesses longer, Accesses shorter, Accesses united) {
  AccessIndex* index = longer.index();
  if (!index || united.same_node(longer)) return;
  for (const ResolvedAccess access : shorter) index->add(access);
  longer.keep_index(nullptr);
  united.keep_index(index);
}

}  // namespace

bool access_covered(ResolvedAccess access, Accesses accesses) {
  if (const AccessIndex* index = index_of(accesses)) return index->holds_free || index->holds(entry_of(access));
  return std::ranges::any_of(accesses, [&](ResolvedAccess other) { return access_covers(access, other); });
}

// A short `first` is looked up in `second`. A long one is kept whole, and so shared, unless `second` names something
// in it, which the accesses of `second` looked up in `first` tell. What `second` covers of `first` it holds itself, so
// the union holds the entries of both, whatever was dropped.
Accesses union_accesses(Accesses first, Accesses second) {
  if (second.empty()) return first;
  const bool first_longer = first.length() > second.length();
  Accesses kept = first;
  if (!first_longer || may_cover_some(second, first))
    kept = filter_list(first, [&](ResolvedAccess access) { return !access_covered(access, second); });
  const Accesses united = Accesses::joined(kept, second);
  if (first_longer)
    pass_index(first, second, united);
  else
    pass_index(second, first, united);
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
