/*
 * Tests whether a type is maximal and builds the maximal type around a given one. Both walks see
 * through abbreviations and remember the types with several parts by node address, for the length
 * of one call. The unfolding functions at the end serve both walks.
 */
#include "cc/maximal_types.h"

#include <algorithm>

#include "cc/node_memo.h"

// With `B = A >< A, C = B >< B, ...` a type is exponentially larger than its text, so each walk here visits a shared
// part once.

namespace vek {

using namespace type_expr;

namespace {

class MaximalityTest {
 public:
  bool operator()(TypeExpr type) {
    type = unfolded(type);
    // The first part that is not maximal ends the test, so one that is met again has passed.
    if (type.is<product, infin_map, fun>()) {
      if (met_.find(type.address())) return true;
      met_.keep(type.address(), true);
    }
    // std::ref keeps the components on this object. A copied functor would note its visits in a
    // met_ of its own, and shared parts would be walked again.
    return type.match([&](const product& p) { return std::ranges::all_of(p.components, std::ref(*this)); },
                      [&](const infin_set& set) { return (*this)(set.element); },
                      [&](const infin_list& list) { return (*this)(list.element); },
                      [&](const infin_map& map) { return (*this)(map.domain) && (*this)(map.range); },
                      [&](const fun& f) {
                        return f.arrow == FunctionArrow::partial && (*this)(f.parameter) && (*this)(f.result.type);
                      },
                      [&](const auto&) { return type.is<unit, bool_, int_, real, char_, defined>(); });
  }

 private:
  NodeMemo<const void*, bool> met_;
};

class Maximiser {
 public:
  TypeExpr operator()(TypeExpr type) {
    // Only types with several parts can multiply the work, so the others are widened without being
    // remembered; their single part still comes back through this operator.
    if (!type.is<product, fin_map, infin_map, fun>()) return widen(type);
    if (const TypeExpr* found = done_.find(type.address())) return *found;
    return done_.keep(type.address(), widen(type));
  }

 private:
  TypeExpr widen(TypeExpr type) {
    Maximiser& maximal = *this;
    // Finite and infinite forms both match here and come out infinite, so a finite map from Text
    // to Nat becomes an infinite map from infinite lists of Char to Int.
    if (const auto element = set_element(type)) return infin_set{maximal(*element)};
    if (const auto element = list_element(type)) return infin_list{maximal(*element)};
    if (const auto map = map_parts(type)) return infin_map{maximal(map->domain), maximal(map->range)};
    return type.match<TypeExpr>(
        [](nat) { return int_{}; }, [](type_expr::time) { return real{}; }, [](text) { return infin_list{char_{}}; },
        [&](const defined& named) { return abbreviated_type(named.id) ? maximal(*unfolded_once(type)) : type; },
        [&](const subtype& narrowed) { return maximal(written_type(narrowed.typing)); },
        [&](const fun& f) {
          // The arrow turns partial and both types widen, but the effects are carried over as they
          // are: Nat -> Nat becomes Int -~-> Int.
          return fun{maximal(f.parameter), FunctionArrow::partial, {maximal(f.result.type), f.result.effects}};
        },
        [&](const auto&) { return map_component_types(type, [&](TypeExpr part) { return maximal(part); }); });
  }

  NodeMemo<const void*, TypeExpr> done_;
};

}  // namespace

bool is_maximal_type(TypeExpr type) { return MaximalityTest()(type); }

TypeExpr maximal_type(TypeExpr type) { return Maximiser()(type); }

std::optional<TypeExpr> unfolded_once(TypeExpr type) {
  if (const auto* bracketed = type.as<bracket>()) return bracketed->type;
  if (const auto* named = type.as<defined>()) return abbreviated_type(named->id);
  return std::nullopt;
}

// Only the outside is opened: with T = (U) and U = V-set, T gives V-set and V stays a name.
// Abbreviations must not lead back to themselves, or the loop would not end.
TypeExpr unfolded(TypeExpr type) {
  while (const auto inner = unfolded_once(type)) type = *inner;
  return type;
}

}  // namespace vek
