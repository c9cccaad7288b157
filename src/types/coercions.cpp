#include "types/coercions.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace vek {
namespace {

std::vector<std::vector<TypeId>> chains_of(Coercions chains) {
  std::vector<std::vector<TypeId>> all;
  any_chain(chains, [&](Chain chain) {
    all.emplace_back(chain.begin(), chain.end());
    return false;
  });
  return all;
}

bool chain_contains_type(TypeId type, Chain chain) { return std::ranges::find(chain, type) != chain.end(); }

}  // namespace

bool coercion_chains_contain_type(TypeId type, Coercions chains) { return passes_through(chains, type); }

TypeId first_common_type(Chain first, Chain second) {
  for (TypeId type : first)
    if (chain_contains_type(type, second)) return type;
  return nullptr;
}

// Two types can be choices of several unions. The order of this search decides which one they combine to: the first
// chain of `first` against each of `second` in turn, then each of the others of `first` against the last of `second`,
// and so back to its first.
TypeId find_common_coercion_type(Coercions first, Coercions second) {
  if (first.empty() || second.empty()) return nullptr;
  const auto firsts = chains_of(first);
  const auto seconds = chains_of(second);
  for (const auto& chain : seconds)
    if (TypeId common = first_common_type(firsts.front(), chain)) return common;
  for (const auto& later : seconds | std::views::reverse)
    for (const auto& chain : firsts | std::views::drop(1))
      if (TypeId common = first_common_type(chain, later)) return common;
  return nullptr;
}

}  // namespace vek
