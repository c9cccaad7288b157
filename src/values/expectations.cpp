#include "values/expectations.h"

#include <algorithm>

#include "print/render.h"
#include "types/accesses.h"
#include "types/relation.h"
#include "types/shapes.h"

namespace vek {

Results check_expected_type(Context& cx, Pos pos, const Result& expected, const Results& found) {
  Results kept;
  for (const Result& result : found)
    if (types_overlap(cx, expected.type, Direction::down, result.type)) kept.push_back(result);

  // Types filter the alternatives, but accesses are merely tested: one fitting alternative lets
  // all of `kept` through, including those whose accesses do not fit. If Int is expected read-only
  // and the alternatives are a reading Int, a writing Int and a Bool, both Ints come back. An
  // empty `found` returns empty without a message.
  const auto fits = [&](const Result& result) { return effects_fit(cx, result.effects, expected.effects); };
  if (found.empty() || std::ranges::any_of(kept, fits)) return kept;
  cx.error(pos) << "Expected type " << expected << "\nfound type " << print_results_or(found);
  return {};
}

void check_readonly_results(Context& cx, Pos pos, std::span<const Result> results) {
  for (const Result& result : results)
    if (!result.effects.readonly()) cx.error(pos) << "Result type " << result << " not readonly";
}

void check_pure_results(Context& cx, Pos pos, std::span<const Result> results) {
  for (const Result& result : results)
    if (!result.effects.pure()) cx.error(pos) << "Result type " << result << " not pure";
}

TypeExpr expect_set_type(Context& cx, Pos pos, TypeExpr type) {
  if (const auto element = set_element(as_set_type(cx, type))) return *element;
  cx.error(pos) << "Expected set type; found " << type;
  return type_expr::any{};
}

TypeExpr expect_list_type(Context& cx, Pos pos, TypeExpr type) {
  if (const auto element = list_element(as_list_type(cx, type))) return *element;
  cx.error(pos) << "Expected list type; found " << type;
  return type_expr::any{};
}

MapParts expect_map_type(Context& cx, Pos pos, TypeExpr type) {
  if (const auto parts = map_parts(as_map_type(cx, type))) return *parts;
  cx.error(pos) << "Expected map type; found " << type;
  return {type_expr::any{}, type_expr::any{}};
}

}  // namespace vek
