// Sets, lists and maps. The elements of a list are evaluated in order and may have effects; those of the others may
// only read.
#include "print/render.h"
#include "types/accesses.h"
#include "values/rules.h"

namespace vek {
namespace {

// Wraps the type of every alternative and leaves its effects alone, so the number of alternatives
// stays the same.
template <class Collection>
Results collections_of(Results elements) {
  for (Result& element : elements) element.type = Collection{element.type};
  return elements;
}

void report_elements_without_bound(Context& cx, Pos pos, const Results& element, const Results& later) {
  cx.error(pos) << "Type " << print_results_or(element) << "\nand type " << print_results_or(later)
                << "\ndo not share a least upper bound";
}

Results lub_element_results(Context& cx, Pos pos, List<ValueExpr> elements) {
  // Gives an empty literal one alternative all the same, a set or list of `any`, and keeps
  // join_branches from being called without a branch.
  if (elements.empty()) return {plain_result(type_expr::any{})};
  std::vector<Branch> typed;
  // Every element carries the position of the whole literal, so a message about elements that do
  // not fit together points there.
  for (ValueExpr element : elements) typed.push_back({pos, check_value_expr(cx, element)});
  return join_branches(cx, std::move(typed), report_elements_without_bound);
}

// Pairs each meaning of the domain with each of the range: two and three alternatives give six map
// types. If either side has none, there is no result.
Results check_maplet(Context& cx, const ValueExprPair& pair) {
  const Results domains = check_value_expr(cx, pair.domain);
  const Results ranges = check_value_expr(cx, pair.range);
  Results maps;
  for (const Result& domain : domains)
    for (const Result& range : ranges)
      maps.push_back({type_expr::infin_map{domain.type, range.type}, union_effects(domain.effects, range.effects)});
  return maps;
}

}  // namespace

Results check_form(Context& cx, const value_expr::ranged_set& set) {
  // Both bounds must be Int and may only read; their reads become the effects of the set.
  const Effects low = check_readonly_operand(cx, set.pos, type_expr::int_{}, set.low);
  const Effects high = check_readonly_operand(cx, set.pos, type_expr::int_{}, set.high);
  return {{type_expr::fin_set{type_expr::int_{}}, union_effects(low, high)}};
}

Results check_form(Context& cx, const value_expr::enum_set& set) {
  Results sets = collections_of<type_expr::fin_set>(lub_element_results(cx, set.pos, set.elements));
  // Runs once on the joined results, and so covers the effects of all the elements.
  check_readonly_results(cx, set.pos, sets);
  return sets;
}

Results check_form(Context& cx, const value_expr::comp_set& set) {
  // The scope must outlive the check of the element, which uses the names that the limitation
  // binds.
  const TypingScope scope(cx, set.limitation);
  Results sets =
      add_effects(scope.restriction_reads, collections_of<type_expr::infin_set>(check_value_expr(cx, set.element)));
  // The reads of the restriction are already added here, so they are checked together with those
  // of the element.
  check_readonly_results(cx, set.pos, sets);
  return sets;
}

Results check_form(Context& cx, const value_expr::ranged_list& list) {
  // Uses check_operand where the ranged set uses check_readonly_operand, since the bounds of a
  // list may have effects.
  const Effects low = check_operand(cx, list.pos, type_expr::int_{}, list.low);
  const Effects high = check_operand(cx, list.pos, type_expr::int_{}, list.high);
  return {{type_expr::fin_list{type_expr::int_{}}, union_effects(low, high)}};
}

Results check_form(Context& cx, const value_expr::enum_list& list) {
  return collections_of<type_expr::fin_list>(lub_element_results(cx, list.pos, list.elements));
}

Results check_form(Context& cx, const value_expr::comp_list& list) {
  // Holds the names bound from the list while the element is checked, and the effects of both the
  // list and the restriction, which are then added to each alternative.
  const ListScope scope(cx, list.limitation);
  return add_effects(union_effects(scope.list_reads, scope.restriction_reads),
                     collections_of<type_expr::infin_list>(check_value_expr(cx, list.element)));
}

Results check_form(Context& cx, const value_expr::enum_map& map) {
  // Without a maplet there is nothing to join, so the empty map gets `any` on both sides.
  if (map.pairs.empty()) return {plain_result(type_expr::fin_map{type_expr::any{}, type_expr::any{}})};
  std::vector<Branch> maplets;
  for (const ValueExprPair& pair : map.pairs) maplets.push_back({map.pos, check_maplet(cx, pair)});
  Results maps = join_branches(cx, std::move(maplets), report_incompatible_types);
  // Comes after the join, so one check covers the domains and ranges of all the maplets.
  check_readonly_results(cx, map.pos, maps);
  return maps;
}

// Stored specifications may rely on it that the effects of this maplet pass.
Results check_form(Context& cx, const value_expr::comp_map& map) {
  const TypingScope scope(cx, map.limitation);
  return add_effects(scope.restriction_reads, check_maplet(cx, map.pair));
}

}  // namespace vek
