#include "ast/coercions.h"

#include <optional>
#include <vector>

namespace vek {
namespace {

bool any_chain_below(Coercions chains, bool from_the_back, std::vector<TypeEntry*>& path,
                     FunctionRef<bool(std::span<TypeEntry* const>)> visit) {
  if (!chains.is_step()) {
    const Coercions one = from_the_back ? chains.second() : chains.first();
    const Coercions other = from_the_back ? chains.first() : chains.second();
    return any_chain_below(one, from_the_back, path, visit) || any_chain_below(other, from_the_back, path, visit);
  }
  path.push_back(chains.head());
  const bool found =
      chains.onward().empty() ? visit(path) : any_chain_below(chains.onward(), from_the_back, path, visit);
  path.pop_back();
  return found;
}

bool any_chain_in_order(Coercions chains, bool from_the_back, FunctionRef<bool(std::span<TypeEntry* const>)> visit) {
  std::vector<TypeEntry*> path;
  return !chains.empty() && any_chain_below(chains, from_the_back, path, visit);
}

// Without the first path whose first entry is `head`, or nothing if there is none.
std::optional<Coercions> dropped_from(TypeEntry* head, Coercions chains) {
  if (chains.is_step()) {
    if (chains.head() != head) return std::nullopt;
    return without_first_chain(chains);
  }
  if (const auto first = dropped_from(head, chains.first())) return Coercions::joined(*first, chains.second());
  if (const auto second = dropped_from(head, chains.second())) return Coercions::joined(chains.first(), *second);
  return std::nullopt;
}

}  // namespace

bool passes_through(Coercions chains, TypeEntry* entry) {
  if (chains.empty()) return false;
  if (!chains.is_step()) return passes_through(chains.first(), entry) || passes_through(chains.second(), entry);
  return chains.head() == entry || passes_through(chains.onward(), entry);
}

bool any_chain(Coercions chains, FunctionRef<bool(std::span<TypeEntry* const>)> visit) {
  return any_chain_in_order(chains, false, visit);
}

bool any_chain_from_the_back(Coercions chains, FunctionRef<bool(std::span<TypeEntry* const>)> visit) {
  return any_chain_in_order(chains, true, visit);
}

void for_each_first_entry(Coercions chains, FunctionRef<void(TypeEntry*)> visit) {
  if (chains.empty()) return;
  if (chains.is_step()) return visit(chains.head());
  for_each_first_entry(chains.first(), visit);
  for_each_first_entry(chains.second(), visit);
}

void for_each_entry(Coercions chains, FunctionRef<void(TypeEntry*)> visit) {
  if (chains.empty()) return;
  if (!chains.is_step()) {
    for_each_entry(chains.first(), visit);
    return for_each_entry(chains.second(), visit);
  }
  visit(chains.head());
  for_each_entry(chains.onward(), visit);
}

Coercions drop_chain_headed_by(TypeEntry* head, Coercions chains) {
  if (chains.empty()) return chains;
  return dropped_from(head, chains).value_or(chains);
}

// A step whose paths after it are all gone goes too: it does not become the path of its head alone.
Coercions without_first_chain(Coercions chains) {
  if (chains.empty()) return chains;
  if (!chains.is_step()) return Coercions::joined(without_first_chain(chains.first()), chains.second());
  if (chains.onward().empty()) return {};
  const Coercions onward = without_first_chain(chains.onward());
  return onward.empty() ? Coercions{} : Coercions::step(chains.head(), onward);
}

}  // namespace vek
