#include "types/accesses.h"

#include <algorithm>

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

}  // namespace

bool access_covered(ResolvedAccess access, Accesses accesses) {
  return std::ranges::any_of(accesses, [&](ResolvedAccess other) { return access_covers(access, other); });
}

Accesses union_accesses(Accesses first, Accesses second) {
  if (second.empty()) return first;
  ListBuilder<ResolvedAccess> united;
  for (const ResolvedAccess access : first)
    if (!access_covered(access, second)) united.push_back(access);
  return united.finish(second);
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
  for (const AccessMode mode : access_modes)
    for (const ResolvedAccess access : found[mode]) {
      const bool writable = mode == AccessMode::read && access_within_some(cx, access, declared.writes);
      if (!writable && !access_within_some(cx, access, declared[mode])) return false;
    }
  return true;
}

}  // namespace vek
