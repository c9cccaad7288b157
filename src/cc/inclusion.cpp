/*
 * Compares two types part by part and answers yes only where their shapes prove inclusion, so
 * false means not shown rather than disproved. included() strips names and restrictions and
 * remembers answers; shapes_included() compares what is left and goes back to included() for the
 * parts.
 */
#include "cc/inclusion.h"

#include <algorithm>

#include "ast/generic.h"
#include "cc/maximal_types.h"
#include "cc/node_memo.h"

namespace vek {

using namespace type_expr;

namespace {

bool is_finite(TypeExpr type) { return type.is<fin_set, fin_list, fin_map>(); }

struct TypePair {
  const void* narrow;
  const void* wide;

  auto operator<=>(const TypePair&) const = default;
};

class InclusionTest {
 public:
  // Nothing is lost by unfolding the wide side first: if both sides pass through one abbreviation, both reach its end.
  bool included(TypeExpr narrow, TypeExpr wide) {
    wide = unfolded(wide);
    narrow = unfolded(narrow);
    while (const auto* narrowed = narrow.as<subtype>()) {
      if (narrow == wide) return true;
      // Every value of a subtype lies in its base type, so restrictions come off the narrow side.
      // Those of the wide side stay, as shapes cannot show that they hold: Nat is not found to lie
      // in {| n : Nat :- n > 5 |}.
      narrow = unfolded(written_type(narrowed->typing));
    }
    if (narrow.same_node(wide)) return true;
    if (!narrow.is<product, fin_map, infin_map, fun>()) return shapes_included(narrow, wide);

    const TypePair key{narrow.address(), wide.address()};
    // A remembered false is an answer too, so the pointer is tested before the value.
    if (const bool* found = answers_.find(key)) return *found;
    return answers_.keep(key, shapes_included(narrow, wide));
  }

 private:
  bool shapes_included(TypeExpr narrow, TypeExpr wide) {
    // What may be infinite must not pass as finite on its elements alone: Nat-infset fails against
    // Nat-set.
    if (is_finite(narrow) || !is_finite(wide)) {
      if (const auto a = set_element(narrow), b = set_element(wide); a && b) return included(*a, *b);
      if (const auto a = list_element(narrow), b = list_element(wide); a && b) return included(*a, *b);
      if (const auto a = map_parts(narrow), b = map_parts(wide); a && b)
        return included(a->domain, b->domain) && included(a->range, b->range);
    }
    if (narrow.is<text>() && wide.is<fin_list>()) return wide.get<fin_list>().element.is<char_>();
    if (narrow.is<fin_list>() && wide.is<text>()) return true;
    if (narrow.is<product>() && wide.is<product>() && products_included(narrow.get<product>(), wide.get<product>()))
      return true;
    if (narrow.is<fun>() && wide.is<fun>() && functions_included(narrow.get<fun>(), wide.get<fun>())) return true;
    // A maximal type takes every compatible value, even where the parts failed above: Nat -> Nat
    // against Int -~-> Int fails on the parameter, yet the answer is yes.
    return is_maximal_type(wide) || narrow == wide;
  }

  bool products_included(const product& narrow, const product& wide) {
    return std::ranges::equal(narrow.components, wide.components,
                              [&](TypeExpr a, TypeExpr b) { return included(a, b); });
  }

  bool functions_included(const fun& narrow, const fun& wide) {
    // Parameters are compared the other way round: Int -> Nat lies in Nat -~-> Int, because it
    // accepts each Nat and gives an Int.
    return (narrow.arrow == FunctionArrow::total || wide.arrow == FunctionArrow::partial) &&
           included(wide.parameter, narrow.parameter) && included(narrow.result.type, wide.result.type);
  }

  // Abbreviations share their parts, so the same question can come up exponentially often.
  NodeMemo<TypePair, bool> answers_;
};

}  // namespace

bool type_included(TypeExpr narrow, TypeExpr wide) { return InclusionTest().included(narrow, wide); }

}  // namespace vek
