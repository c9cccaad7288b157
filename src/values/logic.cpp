// Quantifiers, connectives and conditions. Each is a Bool even after an error in one of its parts.
#include "types/accesses.h"
#include "values/bindings.h"
#include "values/rules.h"

namespace vek {
namespace {

// The condition may read but do nothing more; the effects returned are those reads.
Effects check_condition(Context& cx, Pos pos, ValueExpr condition) {
  return check_readonly_operand(cx, pos, type_expr::bool_{}, condition);
}

Results boolean(const Effects& effects) { return {{type_expr::bool_{}, effects}}; }

}  // namespace

// An absent restriction counts as one without accesses, so callers need not ask whether it was
// written.
Effects check_restriction(Context& cx, const OptRestriction& restriction) {
  return restriction ? check_condition(cx, restriction->pos, restriction->condition) : Effects{};
}

Effects check_pre_condition(Context& cx, const OptPreCondition& pre) {
  return pre ? check_condition(cx, pre->pos, pre->condition) : Effects{};
}

Effects check_post_condition(Context& cx, const PostCondition& post, TypeExpr result) {
  // The scope is opened even when the result is not named. It closes on return, so the name is
  // visible in this condition only.
  const LocalScope scope(cx);
  if (post.naming) define_binding(cx, post.naming->binding, result);
  return check_condition(cx, post.pos, post.condition);
}

Results check_form(Context& cx, const value_expr::quantified& quantified) {
  // The temporary scope lives to the end of the full expression, long enough for its reads to be
  // copied into the result.
  return boolean(TypingScope(cx, quantified.typings, quantified.restriction).restriction_reads);
}

Results check_form(Context& cx, const value_expr::post& post) {
  // The value is checked between the two conditions, since its type is needed for the name after
  // `as`. Only the reads of the conditions are passed on.
  const Effects pre = check_pre_condition(cx, post.pre);
  const Result result = check_unique_value_expr(cx, post.pos, post.value);
  return boolean(union_effects(pre, check_post_condition(cx, post.post, result.type)));
}

// It speaks of all states, so it does not read the current one.
Results check_form(Context& cx, const value_expr::always& always) {
  // Checked for its errors alone; the reads it returns are dropped.
  check_condition(cx, always.pos, always.value);
  return boolean({});
}

Results check_form(Context& cx, const value_expr::ax_infix& infix) {
  // Both sides are checked whatever the first one gives, so each can report its own errors.
  const Effects left = check_operand(cx, infix.pos, type_expr::bool_{}, infix.left);
  const Effects right = check_operand(cx, infix.pos, type_expr::bool_{}, infix.right);
  return boolean(union_effects(left, right));
}

Results check_form(Context& cx, const value_expr::ax_prefix& prefix) {
  return boolean(check_operand(cx, prefix.pos, type_expr::bool_{}, prefix.operand));
}

}  // namespace vek
