/*
 * Sorts out the meanings of an overloaded name by asking whether types overlap.
 * `applicable_param_result` reduces a function, map or list type to one parameter and one result,
 * and the filters build on that view: one peels off argument groups to compare the result, others
 * compare the parameter with the typings of the first group. A filter copies what fits into a new
 * list and leaves its input as it was, so an empty list means that nothing fitted.
 */
#include "cc/overloads.h"

#include "types/shapes.h"
#include "values/kept_results.h"

namespace vek {

using namespace type_expr;

namespace {

// Whether some alternative of the argument could be passed as the parameter.
bool some_result_overlaps(Context& cx, TypeExpr parameter, const Results& arguments) {
  return std::ranges::any_of(
      arguments, [&](const Result& argument) { return types_overlap(cx, argument.type, Direction::up, parameter); });
}

}  // namespace

// A finite map or list is tried before an infinite one.
Applicable applicable_param_result(Context& cx, TypeExpr type) {
  if (const auto* function = as_function_type(cx, type).as<fun>()) return {function->parameter, function->result.type};
  const TypeExpr map = as_map_type(cx, type);
  if (const auto* finite = map.as<fin_map>()) return {finite->domain, finite->range};
  const TypeExpr list = as_list_type(cx, type);
  if (const auto* finite = list.as<fin_list>()) return {nat{}, finite->element};
  if (const auto* infinite = map.as<infin_map>()) return {infinite->domain, infinite->range};
  if (const auto* infinite = list.as<infin_list>()) return {nat{}, infinite->element};
  return {none{}, none{}};
}

// For `Int -> (Nat -> Bool)`, one group leaves `Nat -> Bool`, two leave `Bool` and three leave
// `none`; no groups leave the type as it is.
TypeExpr applied_result_type(Context& cx, TypeExpr type, std::size_t group_count) {
  for (; group_count > 0; --group_count) type = applicable_param_result(cx, type).result;
  return type;
}

ValueId select_value_id_by_type(Context& cx, ValueIds candidates, TypeExpr wanted) {
  for (ValueId candidate : candidates)
    if (types_overlap(cx, candidate->type, Direction::up, wanted)) return candidate;
  return nullptr;
}

Results select_results_by_result_type(Context& cx, const Results& alternatives, TypeExpr expected,
                                      std::size_t group_count) {
  Results selected;
  for (const Result& alternative : alternatives) {
    const TypeExpr result = applied_result_type(cx, alternative.type, group_count);
    // `none` marks a type that cannot take so many groups, so it is ruled out before overlap is
    // asked.
    if (!result.is<none>() && types_overlap(cx, result, Direction::up, expected)) selected.push_back(alternative);
  }
  return selected;
}

Results select_results_by_arg_results(Context& cx, const Results& alternatives, const Results& arguments) {
  Results selected;
  for (const Result& alternative : alternatives) {
    const TypeExpr parameter = applicable_param_result(cx, alternative.type).parameter;
    if (!parameter.is<none>() && some_result_overlaps(cx, parameter, arguments)) selected.push_back(alternative);
  }
  return selected;
}

// `f()` passes the unit value.
Results first_argument_results(Context& cx, List<ActualFunctionParameter> groups) {
  if (groups.empty()) no_rule_applicable();
  const ActualFunctionParameter& first = groups.front();
  if (first.arguments.empty()) return {plain_result(unit{})};
  // A parameter is a single type, so `f(a, b)` is typed as passing the product `(a, b)`, while the
  // argument of `f(a)` stays as it is.
  const ValueExpr argument =
      first.arguments.is_singleton() ? first.arguments.front() : value_expr::product{first.pos, first.arguments};
  return kept_or_checked(cx, argument);
}

Results select_results_by_first_args(Context& cx, const Results& alternatives, List<ActualFunctionParameter> groups) {
  // The arguments are typed once here, not again for each alternative.
  return select_results_by_arg_results(cx, alternatives, first_argument_results(cx, groups));
}

}  // namespace vek
