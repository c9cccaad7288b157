/*
 * Decides by one recursive walk whether an offered type matches a wanted one. Each pair is tried
 * as leaves, then with abbreviations unfolded, then through type variables, and last by structure.
 * Bindings and tried pairs are shared by the whole walk and are not undone, which works because
 * the first mismatch fails it all.
 */
#include "types/matching.h"

#include <algorithm>
#include <set>
#include <utility>

#include "types/accesses.h"
#include "types/type_variables.h"

namespace vek {

using namespace type_expr;

namespace {

// `any` on either side matches everything. Nat against Int is true, Int against Real is false. A
// false here is not final: two different type names may still match once they are unfolded.
bool match_leaves(TypeExpr a, TypeExpr b) {
  if (a.is<any>() || b.is<any>()) return true;
  if (a.is<defined>() && b.is<defined>()) return a.get<defined>().id == b.get<defined>().id;
  return (a.is<unit, bool_, char_, none>() && a.same_node(b)) || (a.is<int_, nat>() && b.is<int_, nat>()) ||
         (a.is<real, type_expr::time>() && b.is<real, type_expr::time>());
}

class Matcher {
 public:
  explicit Matcher(const Context& cx) : cx_(cx) {}

  bool match(TypeExpr offered, TypeExpr wanted) {
    const TypeExpr a = essential_type(offered);
    const TypeExpr b = essential_type(wanted);
    if (match_leaves(a, b)) return true;
    // One side is unfolded at a time, and both before variables are looked at, so a variable is
    // bound to a meaning and not to its abbreviation.
    if (const auto meaning = abbreviated_type(a)) return match_once(*meaning, b);
    if (const auto meaning = abbreviated_type(b)) return match_once(a, *meaning);
    if (const auto* variable = a.as<poly>()) return match(meaning_of(*variable, b), b);
    // Variables of the offered type turn up on this side too, because function parameters are
    // matched the other way round.
    if (const auto* variable = b.as<poly>()) return match(a, meaning_of(*variable, a));
    return match_structures(a, b);
  }

 private:
  // Finite and infinite collections match freely, and so do total and partial functions.
  bool match_structures(TypeExpr a, TypeExpr b) {
    if (const auto x = set_element(a), y = set_element(b); x && y) return match(*x, *y);
    if (const auto x = list_element(a), y = list_element(b); x && y) return match(*x, *y);
    if (const auto x = map_parts(a), y = map_parts(b); x && y)
      return match(x->domain, y->domain) && match(x->range, y->range);
    // Products of different lengths do not match.
    if (const auto *x = a.as<product>(), *y = b.as<product>(); x && y)
      return std::ranges::equal(x->components, y->components, [&](TypeExpr p, TypeExpr q) { return match(p, q); });
    // The offered function must take every wanted parameter, hence the swap. If it reads v where
    // the wanted one writes v, the effects fit; if it writes v where the wanted one only reads v,
    // they do not.
    if (const auto *f = a.as<fun>(), *g = b.as<fun>(); f && g)
      return effects_fit(cx_, f->result.effects, g->result.effects) && match(g->parameter, f->parameter) &&
             match(f->result.type, g->result.type);
    return false;
  }

  // A variable that is still free becomes `other`, and so matches.
  TypeExpr meaning_of(const poly& variable, TypeExpr other) {
    // A later occurrence must agree with the first. With variable 1 offered as `1 -> 1` for `Int
    // -> Nat`, the parameter binds 1 to Int, and Int then matches Nat; for `Int -> Bool` the
    // result fails.
    if (const auto bound = bindings_.lookup_poly_binding(variable.number)) return bound->type;
    bindings_.bind({variable.number, other, Direction::nil});
    return any{};
  }

  // One mismatch ends the whole match, so a pair that comes up again has matched. Abbreviations can bring a pair up
  // exponentially often.
  bool match_once(TypeExpr a, TypeExpr b) { return !tried_.emplace(a.address(), b.address()).second || match(a, b); }

  const Context& cx_;
  PolyBindings bindings_;
  // A pair is entered before it is matched, so a recursive abbreviation that comes back to it ends
  // there instead of looping. Pairs are told apart by address.
  std::set<std::pair<const void*, const void*>> tried_;
};

}  // namespace

// Each call starts with no bindings, so trying one overloaded candidate leaves nothing behind for
// the next.
bool match_type(const Context& cx, TypeExpr offered, TypeExpr wanted) { return Matcher(cx).match(offered, wanted); }

}  // namespace vek
