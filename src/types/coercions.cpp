#include "types/coercions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vek {
namespace {

bool chain_contains_type(TypeId type, Chain chain) { return std::ranges::find(chain, type) != chain.end(); }

}  // namespace

TypeId first_common_type(Chain first, Chain second) {
  for (TypeId type : first)
    if (chain_contains_type(type, second)) return type;
  return nullptr;
}

// Two types can be choices of several unions. The order of this search decides which one they combine to: the first
// chain of `first` against each of `second` in turn, then each of the others of `first` against the last of `second`,
// and so back to its first.
TypeId find_common_coercion_type(Coercions first, Coercions second) {
  std::vector<TypeId> front;
  any_chain(first, [&](Chain chain) {
    front.assign(chain.begin(), chain.end());
    return true;
  });
  if (front.empty()) return nullptr;
  TypeId common = nullptr;
  const auto meet = [&](Chain one, Chain other) { return (common = first_common_type(one, other)) != nullptr; };
  if (any_chain(second, [&](Chain chain) { return meet(front, chain); })) return common;
  any_chain_from_the_back(second, [&](Chain later) {
    bool past_front = false;
    return any_chain(first, [&](Chain chain) { return std::exchange(past_front, true) && meet(chain, later); });
  });
  return common;
}

}  // namespace vek
