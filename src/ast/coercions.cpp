/*
 * Walks and rebuilds shared lists of paths by recursion: a join passes the work to its two parts,
 * a step puts its head before the paths onward. An empty list has no node, so it is ruled out
 * before `is_step` reads one. Walks that hand out whole paths share one recursion and one vector;
 * the others build no path.
 */
#include "ast/coercions.h"

#include <vector>

namespace vek {
namespace {

// `chains` must not be empty; `joined` makes no join with an empty part, so the recursion keeps to
// this. `from_the_back` swaps the parts of joins only: [U, A], [U, B], [Z] come as [Z], [U, B],
// [U, A], each still head first.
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
  // Also undone when a path was found, so the caller's prefix is as it was.
  path.pop_back();
  return found;
}

bool any_chain_in_order(Coercions chains, bool from_the_back, FunctionRef<bool(std::span<TypeEntry* const>)> visit) {
  std::vector<TypeEntry*> path;
  return !chains.empty() && any_chain_below(chains, from_the_back, path, visit);
}

}  // namespace

Coercions joined_in_order(std::span<const Coercions> lists) {
  if (lists.size() < 2) return lists.empty() ? Coercions{} : lists.front();
  // From two lists on, neither half is empty, so the recursion ends; three split into one and two.
  const std::size_t half = lists.size() / 2;
  return Coercions::joined(joined_in_order(lists.first(half)), joined_in_order(lists.subspan(half)));
}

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

void for_each_step(Coercions chains, FunctionRef<void(Coercions)> visit) {
  if (chains.empty()) return;
  if (chains.is_step()) return visit(chains);
  for_each_step(chains.first(), visit);
  for_each_step(chains.second(), visit);
}

void for_each_first_entry(Coercions chains, FunctionRef<void(TypeEntry*)> visit) {
  for_each_step(chains, [&](Coercions step) { visit(step.head()); });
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

// A step whose paths after it are all gone goes too: it does not become the path of its head alone.
Coercions without_first_chain(Coercions chains) {
  if (chains.empty()) return chains;
  // `joined` drops a part that has become empty: [U, A], [U, B], [Z] leaves [U, B], [Z], and a
  // second call leaves [Z].
  if (!chains.is_step()) return Coercions::joined(without_first_chain(chains.first()), chains.second());
  if (chains.onward().empty()) return {};
  const Coercions onward = without_first_chain(chains.onward());
  return onward.empty() ? Coercions{} : Coercions::step(chains.head(), onward);
}

}  // namespace vek
