#include "types/coercions.h"

#include <algorithm>

namespace vek {
namespace {

// Takes the chains of `second` from the last to the first.
TypeId common_type_from_the_back(Coercions first, Coercions second) {
  if (second.empty()) return nullptr;
  if (TypeId common = common_type_from_the_back(first, second.tail())) return common;
  for (const Coercion chain : first)
    if (TypeId common = first_common_type(chain, second.front())) return common;
  return nullptr;
}

}  // namespace

bool chain_contains_type(TypeId type, Coercion chain) { return std::ranges::find(chain, type) != chain.end(); }

bool coercion_chains_contain_type(TypeId type, Coercions chains) {
  return std::ranges::any_of(chains, [&](Coercion chain) { return chain_contains_type(type, chain); });
}

TypeId first_common_type(Coercion first, Coercion second) {
  for (TypeId type : first)
    if (chain_contains_type(type, second)) return type;
  return nullptr;
}

// Two types can be choices of several unions. The order of this search decides which one they combine to.
TypeId find_common_coercion_type(Coercions first, Coercions second) {
  if (first.empty()) return nullptr;
  for (const Coercion chain : second)
    if (TypeId common = first_common_type(first.front(), chain)) return common;
  return common_type_from_the_back(first.tail(), second);
}

}  // namespace vek
