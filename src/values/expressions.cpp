/*
 * Computes the alternatives of a value expression, each a type with the accesses made in reaching
 * it. `check_value_expr` picks the `check_form` overload for the form, and the overloads call it
 * again for their subexpressions. The other functions here build on it: they hold the alternatives
 * against an expected type, cut them down to one, or join those of several branches. An empty list
 * passes through them without a message of their own.
 */
#include "values/expressions.h"

#include <ranges>

#include "env/value_checks.h"
#include "print/render.h"
#include "types/resolution.h"
#include "values/kept_results.h"
#include "values/rules.h"
#include "values/type_values.h"

namespace vek {
namespace {

using namespace value_expr;

Results check_form(Context& /*cx*/, const literal_expr& literal) {
  return {plain_result(literal_type(literal.literal))};
}

Results check_form(Context& /*cx*/, const val_occ& value) { return {plain_result(value.id->type)}; }

Results check_form(Context& /*cx*/, const skip& /*skip*/) { return {plain_result(type_expr::unit{})}; }

// These never give a value, so they fit every type.
Results check_form(Context& /*cx*/, const OneOf<chaos, stop, swap> auto& /*process*/) {
  return {plain_result(type_expr::any{})};
}

Results check_form(Context& cx, const bracket& bracket) { return check_value_expr(cx, bracket.value); }

Results check_form(Context& cx, const disamb& disamb) {
  check_type_expr_values(cx, disamb.type);
  const TypeExpr type = resolve_type_expr(cx, disamb.type);
  const Results found = check_value_expr(cx, disamb.value);
  // The written type joins as one more alternative without accesses, so those of the value survive
  // in the result. An empty join is an error only when the value had alternatives to begin with.
  Results joined = lub_results(cx, found, {plain_result(type)});
  if (joined.empty() && !found.empty())
    cx.error(disamb.pos) << "Type " << type << "\nincompatible with type " << print_results_or(found);
  return joined;
}

// These occur only in finished conditions, which nothing types.
Results check_form(Context& /*cx*/, const OneOf<no_val, cc_expr> auto& /*condition*/) { no_rule_applicable(); }

// Looks at every depth, since `any` may be buried, as in a product of Int and a list of `any`.
bool contains_any(TypeExpr type) {
  bool found = type.is<type_expr::any>();
  for_each_component_type(type, [&](TypeExpr component) { found = found || contains_any(component); });
  return found;
}

}  // namespace

Results check_value_expr(Context& cx, ValueExpr expr) {
  Results results = expr.match([&](const auto& form) { return check_form(cx, form); });
  // The results are kept before any caller filters them by an expected type, so they include
  // alternatives that the context may later reject.
  if (cx.conditions.kept_results) keep_results(cx, expr, results);
  return results;
}

Results check_expr_against(Context& cx, Pos pos, const Result& expected, ValueExpr expr) {
  return check_expected_type(cx, pos, expected, check_value_expr(cx, expr));
}

void check_pure_expr(Context& cx, Pos pos, TypeExpr expected, ValueExpr expr) {
  // The alternatives are dropped: the call is made for its messages.
  check_expr_against(cx, pos, plain_result(expected), expr);
}

Effects check_operand(Context& cx, Pos pos, TypeExpr type, ValueExpr operand) {
  return effects_of_results(check_expr_against(cx, pos, effects_result(type), operand));
}

Effects check_readonly_operand(Context& cx, Pos pos, TypeExpr type, ValueExpr operand) {
  // Just the reads are passed on. `check_expected_type` may keep an alternative that writes beside
  // one that fits, and its writes must not reach the caller.
  return {.reads = effects_of_results(check_expr_against(cx, pos, readonly_result(type), operand)).reads};
}

Result check_unique_value_expr(Context& cx, Pos pos, ValueExpr expr) {
  const Results found = check_value_expr(cx, expr);
  if (found.size() == 1) {
    // A lone alternative that contains `any` is reported but still returned as found, unlike the
    // overloaded case below, which falls back to `any`.
    if (contains_any(found.front().type)) cx.error(pos) << "Disambiguation needed";
    return found.front();
  }
  if (!found.empty()) cx.error(pos) << "Unresolvable overloading between types " << print_results_or(found);
  return plain_result(type_expr::any{});
}

// Folds from the last branch to the first; `branches` must not be empty. In `if a then x elsif b
// then y else z`, y is joined with z and the accesses of b are added, then x is joined with that
// and those of a are added. So the accesses of a condition count for its own branch and for all
// later ones.
Results join_branches(Context& cx, std::vector<Branch> branches, BranchMismatch mismatch) {
  Results later = add_effects(branches.back().condition, std::move(branches.back().results));
  branches.pop_back();
  for (const Branch& branch : branches | std::views::reverse) {
    Results joined = lub_results(cx, branch.results, later);
    // Both sides must have alternatives for a mismatch to be reported, so a side that has already
    // come out empty does not cause a second message.
    if (joined.empty() && !branch.results.empty() && !later.empty()) mismatch(cx, branch.pos, branch.results, later);
    later = add_effects(branch.condition, std::move(joined));
  }
  return later;
}

void report_incompatible_types(Context& cx, Pos pos, const Results& branch, const Results& later) {
  cx.error(pos) << "Type " << print_results_or(branch) << "\nand type " << print_results_or(later)
                << "\nare not compatible";
}

}  // namespace vek
