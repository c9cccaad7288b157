// `let`, `if`, `case` and the loops.
#include <ranges>

#include "print/render.h"
#include "types/accesses.h"
#include "values/bindings.h"
#include "values/patterns.h"
#include "values/rules.h"
#include "values/type_values.h"

namespace vek {
namespace {

// A definition opens a scope for its names, which its own value does not see.
Effects check_let_def(Context& cx, LocalScope& scope, const let_def::explicit_& def) {
  // The value is checked before the new scope opens: in `let x = x + 1 in x end` the x on the
  // right is the outer one. It must have a single type, since the names on the left are entered
  // with it.
  const Result value = check_unique_value_expr(cx, def.pos, def.value);
  scope.open_another();
  def.left.match([&](const let_binding::binding& left) { define_binding(cx, left.binding, value.type); },
                 [&](const let_binding::pattern& left) { check_pattern(cx, def.pos, value.type, left.pattern); });
  return value.effects;
}

Effects check_let_def(Context& cx, LocalScope& scope, const let_def::implicit& def) {
  // The typing is checked before its names exist, but the restriction after, because it speaks
  // about them.
  check_typing_values(cx, def.typing);
  scope.open_another();
  define_typing(cx, def.typing);
  return check_restriction(cx, def.restriction);
}

// Each condition travels with its branch, so that join_branches can count its effects too. The
// caller makes sure that there is at least one branch.
Results check_elsif_branches(Context& cx, List<ElsifBranch> elsifs) {
  std::vector<Branch> branches;
  for (const ElsifBranch& elsif : elsifs) {
    const Effects condition = check_operand(cx, elsif.pos, type_expr::bool_{}, elsif.condition);
    branches.push_back({elsif.pos, check_value_expr(cx, elsif.value), condition});
  }
  return join_branches(cx, std::move(branches), report_incompatible_types);
}

Results check_case_branch(Context& cx, const Result& selector, const CaseBranch& branch) {
  // Names bound by the pattern last until the end of this branch, so two branches can bind the
  // same name.
  const LocalScope scope(cx);
  // A literal or a name standing alone is compared with the selector as a constant, which needs
  // the whole result; other patterns are matched against its type only.
  if (branch.pattern.is<pattern::literal_pattern, pattern::name_pattern>())
    check_constant_pattern(cx, branch.pos, selector, branch.pattern);
  else
    check_pattern(cx, branch.pos, selector.type, branch.pattern);
  return check_value_expr(cx, branch.value);
}

void report_case_branches_without_bound(Context& cx, Pos pos, const Results& branch, const Results& later) {
  cx.error(pos) << "type " << print_results_or(branch) << "\nand type " << print_results_or(later)
                << "\ndo not share a least upper bound";
}

}  // namespace

Results check_form(Context& cx, const value_expr::let_expr& let) {
  // One object holds the scopes of all the definitions. Each definition opens another in it, so
  // later definitions and the body see the earlier names, and all of them close together after the
  // body.
  LocalScope scope(cx);
  std::vector<Effects> definitions;
  for (LetDef def : let.defs)
    definitions.push_back(def.match([&](const auto& d) { return check_let_def(cx, scope, d); }));

  Effects effects;
  // Goes from last to first and puts the earlier one on the left: a, b and c are joined as a with
  // (b with c).
  for (const Effects& earlier : definitions | std::views::reverse) effects = union_effects(earlier, effects);
  return add_effects(effects, check_value_expr(cx, let.body));
}

Results check_form(Context& cx, const value_expr::if_expr& conditional) {
  const Effects condition = check_operand(cx, conditional.pos, type_expr::bool_{}, conditional.condition);
  const Results then = check_value_expr(cx, conditional.then);
  const bool has_elsifs = !conditional.elsifs.empty();
  const Results elsifs = has_elsifs ? check_elsif_branches(cx, conditional.elsifs) : Results{};
  // A missing `else` counts as Unit without effects, so the `then` value has to fit with Unit.
  const Results otherwise =
      conditional.else_ ? check_value_expr(cx, conditional.else_->value) : Results{plain_result(type_expr::unit{})};

  // The `elsif` results take part only if there are any, as an empty set of results would
  // otherwise enter the join and could leave it empty.
  Results joined = lub_results(cx, has_elsifs ? lub_results(cx, then, elsifs) : then, otherwise);
  // If `then` or `else` has no type of its own, there is nothing to compare, and no message is
  // added.
  if (joined.empty() && !then.empty() && !otherwise.empty())
    cx.error(conditional.pos) << "then type " << print_results_or(then) << (elsifs.empty() ? "" : "\nand elsif type ")
                              << print_results_or(elsifs) << "\nand else type " << print_results_or(otherwise)
                              << "\nare not compatible";
  return add_effects(condition, std::move(joined));
}

Results check_form(Context& cx, const value_expr::case_expr& selection) {
  Result selector = check_unique_value_expr(cx, selection.pos, selection.selector);
  // Patterns are matched against the bare type, so a selector of a subtype of Int is treated as an
  // Int.
  selector.type = strip_brackets_and_subtypes(selector.type);
  std::vector<Branch> branches;
  for (const CaseBranch& branch : selection.branches)
    branches.push_back({branch.pos, check_case_branch(cx, selector, branch)});
  // The selector's effects are added once to the joined results, not to each branch before the
  // join.
  return add_effects(selector.effects, join_branches(cx, std::move(branches), report_case_branches_without_bound));
}

Results check_form(Context& cx, const value_expr::while_expr& loop) {
  // Condition and body are checked in the order in which they run, here the condition first;
  // until_expr turns this round.
  const Effects condition = check_operand(cx, loop.pos, type_expr::bool_{}, loop.condition);
  const Effects body = check_operand(cx, loop.pos, type_expr::unit{}, loop.body);
  return {{type_expr::unit{}, union_effects(condition, body)}};
}

Results check_form(Context& cx, const value_expr::until_expr& loop) {
  const Effects body = check_operand(cx, loop.pos, type_expr::unit{}, loop.body);
  const Effects condition = check_operand(cx, loop.pos, type_expr::bool_{}, loop.condition);
  return {{type_expr::unit{}, union_effects(body, condition)}};
}

Results check_form(Context& cx, const value_expr::for_expr& loop) {
  // Must stay alive until the body is checked, since the body uses the names bound from the list.
  const ListScope scope(cx, loop.limitation);
  Results body = check_expr_against(cx, loop.pos, effects_result(type_expr::unit{}), loop.body);
  return add_effects(scope.restriction_reads, add_effects(scope.list_reads, std::move(body)));
}

}  // namespace vek
