#include "cc/conditions_definitions.h"

#include "cc/expr_builders.h"
#include "cc/maximal_types.h"
#include "cc/membership.h"
#include "types/shapes.h"

namespace vek {

using namespace value_expr;

namespace {

// What remains of the function type once every group is applied, and whether no group's result writes, inputs or
// outputs.
struct AppliedGroups {
  TypeExpr result;
  bool readonly;
};

// `each` is given each group with its parameter type, in order.
template <class Each>
AppliedGroups apply_groups(Context& cx, List<FormalFunctionParameter> groups, TypeExpr type, Each each) {
  bool readonly = true;
  for (const FormalFunctionParameter& group : groups) {
    const auto& [parameter, arrow, result] = as_function_type(cx, type).get<type_expr::fun>();
    each(group, parameter);
    readonly = readonly && result.effects.readonly();
    type = result.type;
  }
  return {type, readonly};
}

AppliedGroups applied_groups(Context& cx, List<FormalFunctionParameter> groups, TypeExpr type) {
  return apply_groups(cx, groups, type, [](const FormalFunctionParameter&, TypeExpr) {});
}

// A typing for each group. Most functions need none: the condition of a result of a maximal type is built no further.
List<Typing> parameter_typings(Context& cx, List<FormalFunctionParameter> groups, TypeExpr type) {
  ListBuilder<Typing> typings;
  apply_groups(cx, groups, type, [&](const FormalFunctionParameter& group, TypeExpr parameter) {
    typings.push_back(typing::single{group.pos, group_binding(group), parameter});
  });
  return typings.finish();
}

// With `pre p`, the condition becomes `p is true => condition`.
ValueExpr under_precondition(Pos pos, const OptPreCondition& pre, ValueExpr condition) {
  if (!pre) return condition;
  return implies_expr(pos, equivalence{pos, pre->condition, true_expr(pos), std::nullopt}, condition);
}

// let x_ = body in x_ in result end is let x_ = body in true end: the body may change the state, so it is not repeated.
ValueExpr effectful_result_within(Context& cx, Pos pos, ValueExpr body, TypeExpr result) {
  const IdOrOp x = intern_text("x_");
  const auto bind_result = [&](ValueExpr condition) -> ValueExpr {
    return let_expr{pos, {let_binding_def(pos, binding::single{pos, x}, body)}, condition};
  };
  return equivalence{pos, bind_result(value_in_type_condition(cx, name_expr(pos, x), result)),
                     bind_result(true_expr(pos)), std::nullopt};
}

}  // namespace

ValueExpr implicit_value_condition(Pos pos, Typing typing, Restriction restriction) {
  return quantified{pos, Quantifier::exists, {typing}, restriction};
}

ValueExpr explicit_function_condition(Context& cx, Pos pos, ValueId function) {
  const auto& [groups, body, pre] = function->definition.get<value_definition::expl_fun>();
  const AppliedGroups applied = applied_groups(cx, groups, function->type);
  if (is_maximal_type(applied.result)) return no_val{};
  const ValueExpr within = applied.readonly ? value_in_type_condition(cx, body, applied.result)
                                            : effectful_result_within(cx, pos, body, applied.result);
  // Where the result asks nothing, neither does the precondition or the quantifier around it.
  if (is_no_val(within)) return no_val{};
  return quantified_expr(pos, Quantifier::all, parameter_typings(cx, groups, function->type),
                         under_precondition(pos, pre, within));
}

ValueExpr implicit_function_condition(Context& cx, Pos pos, ValueId function) {
  const auto& [groups, post, pre] = function->definition.get<value_definition::impl_fun>();
  const AppliedGroups applied = applied_groups(cx, groups, function->type);
  if (!applied.readonly || !post.naming) return no_val{};
  const ValueExpr possible = quantified_expr(
      pos, Quantifier::exists, {typing::single{pos, post.naming->binding, applied.result}}, post.condition);
  return quantified_expr(pos, Quantifier::all, parameter_typings(cx, groups, function->type),
                         under_precondition(pos, pre, possible));
}

}  // namespace vek
