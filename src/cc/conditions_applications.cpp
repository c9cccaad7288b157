#include "cc/conditions_applications.h"

#include <algorithm>
#include <vector>

#include "cc/expr_builders.h"
#include "cc/free_names.h"
#include "cc/membership.h"
#include "types/shapes.h"
#include "values/accessors.h"

namespace vek {

using namespace value_expr;

namespace {

struct ParameterBinding {
  Binding parameter;
  ValueExpr value;
};
using ParameterBindings = std::vector<ParameterBinding>;

// In `let x = a, y = b in ... end` the x that b may mention would be the parameter. Then they are bound together.
bool later_value_captured(const ParameterBindings& bindings) {
  std::vector<IdOrOp> earlier;
  for (const ParameterBinding& each : bindings) {
    if (mentions_free_name(each.value, earlier)) return true;
    std::ranges::copy(bound_names(each.parameter), std::back_inserter(earlier));
  }
  return false;
}

ValueExpr let_parameters(Pos pos, const ParameterBindings& bindings, ValueExpr condition) {
  if (bindings.empty()) return condition;
  ListBuilder<LetDef> defs;
  if (later_value_captured(bindings)) {
    ListBuilder<Binding> parameters;
    ListBuilder<ValueExpr> values;
    for (const auto& [parameter, value] : bindings) {
      parameters.push_back(parameter);
      values.push_back(value);
    }
    defs.push_back(let_binding_def(pos, binding::product{pos, parameters.finish()}, product{pos, values.finish()}));
  } else {
    for (const auto& [parameter, value] : bindings) defs.push_back(let_binding_def(pos, parameter, value));
  }
  return let_expr{pos, defs.finish(), condition};
}

// Each formal group takes an actual one; an empty group binds nothing. Null if there are fewer actual groups.
std::optional<ParameterBindings> bind_groups(List<FormalFunctionParameter> formals,
                                             List<ActualFunctionParameter> actuals) {
  if (formals.length() > actuals.length()) return std::nullopt;
  ParameterBindings bindings;
  auto actual = actuals.begin();
  for (const FormalFunctionParameter& formal : formals) {
    if (!formal.bindings.empty()) bindings.push_back({group_binding(formal), group_value(*actual)});
    ++actual;
  }
  return bindings;
}

// a / b: two groups of one, or one group of two, take one operand each; one group of one takes them all.
std::optional<ParameterBindings> bind_operands(Pos pos, List<FormalFunctionParameter> formals,
                                               List<ValueExpr> operands) {
  const auto zip = [&](auto parameters) {
    ParameterBindings bindings;
    auto operand = operands.begin();
    for (Binding parameter : parameters) bindings.push_back({parameter, *operand++});
    return bindings;
  };
  const bool one_each = std::ranges::all_of(formals, [](const auto& group) { return group.bindings.is_singleton(); });
  if (one_each && formals.length() == operands.length())
    return zip(map_list(formals, [](const FormalFunctionParameter& group) { return group.bindings.front(); }));
  if (formals.is_singleton() && formals.front().bindings.length() == operands.length())
    return zip(formals.front().bindings);
  return bind_groups(formals, {ActualFunctionParameter{pos, operands}});
}

// `(/)(1, k)` and `(/)((1, k))`: an operator applied by name takes its operands as `1 / k` does.
List<ValueExpr> operands_of(const ActualFunctionParameter& group) {
  const auto* display = group.arguments.is_singleton() ? group.arguments.front().as<product>() : nullptr;
  return display ? display->components : group.arguments;
}

std::optional<ParameterBindings> bind_arguments(Pos pos, ValueId function, List<FormalFunctionParameter> formals,
                                                List<ActualFunctionParameter> groups) {
  if (auto bindings = bind_groups(formals, groups)) return bindings;
  if (!function->name.as_op() || !groups.is_singleton()) return std::nullopt;
  return bind_operands(pos, formals, operands_of(groups.front()));
}

// An accessor of a type without other variants takes any value apart: `load(r)` asks nothing of `r`.
bool is_total_accessor(ValueId function) {
  return function->accessor && function->accessor->construction->arrow == FunctionArrow::total;
}

// The precondition of a function, when the application supplies all its parameters. The definition of a total
// accessor, as long as its record, is not written out only to find that it has no precondition.
ValueExpr precondition_part(const Context& cx, Pos pos, ValueId function, List<ActualFunctionParameter> groups) {
  if (is_total_accessor(function)) return no_val{};
  const auto with_pre = [&](List<FormalFunctionParameter> formals, const OptPreCondition& pre) -> ValueExpr {
    if (!pre) return no_val{};
    const auto bindings = bind_arguments(pos, function, formals, groups);
    return bindings ? let_parameters(pos, *bindings, pre->condition) : no_val{};
  };
  return definition_of(cx, function)
      .match([&](const value_definition::expl_fun& f) { return with_pre(f.groups, f.pre); },
             [&](const value_definition::impl_fun& f) { return with_pre(f.groups, f.pre); },
             [](const auto&) -> ValueExpr { return no_val{}; });
}

// That each group lies in the domain of what is applied so far: the function, or the list or map that it gives.
ValueExpr arguments_condition(Context& cx, ValueExpr applied, TypeExpr type, List<ActualFunctionParameter> groups) {
  const ActualFunctionParameter& group = groups.front();
  const Pos pos = group.pos;
  const ValueExpr argument = group_value(group);
  ValueExpr condition = no_val{};
  TypeExpr element = type_expr::any{};
  // A function type has neither shape, and most of what is applied is a function.
  const bool is_function = type.is<type_expr::fun>();
  const TypeExpr list = is_function ? type : as_list_type(cx, type);
  if (const auto* finite = list.as<type_expr::fin_list>()) {
    condition = val_infix{pos, argument, Op::isin, val_prefix{pos, Op::inds, applied}};
    element = finite->element;
  } else if (const auto* infinite = list.as<type_expr::infin_list>()) {
    condition = val_infix{pos, argument, Op::gt, zero_expr(pos)};
    element = infinite->element;
  } else if (const auto parts = is_function ? std::nullopt : map_parts(as_map_type(cx, type))) {
    condition = val_infix{pos, argument, Op::isin, val_prefix{pos, Op::dom, applied}};
    element = parts->range;
  } else {
    const auto& function = as_function_type(cx, type).get<type_expr::fun>();
    condition = value_in_type_condition(cx, argument, function.parameter);
    element = function.result.type;
  }
  if (groups.tail().empty()) return condition;
  const ValueExpr longer = application{pos, applied, {group}};
  return and_expr(pos, condition, arguments_condition(cx, longer, element, groups.tail()));
}

}  // namespace

ValueExpr application_condition(Context& cx, const application& applied) {
  const auto& [pos, function, groups] = applied;
  return function.match(
      [&](const val_occ& value) -> ValueExpr {
        const ValueExpr arguments = arguments_condition(cx, function, value.id->type, groups);
        const ValueExpr pre = precondition_part(cx, pos, value.id, groups);
        return is_no_val(pre) ? arguments : and_expr(pos, arguments, pre);
      },
      [&](const var_occ& variable) { return arguments_condition(cx, function, variable.id->type, groups); },
      [&](const pre_occ& variable) { return arguments_condition(cx, function, variable.id->type, groups); },
      [&](const input_occ& channel) { return arguments_condition(cx, function, channel.id->type, groups); },
      [](const auto&) -> ValueExpr { return no_val{}; });
}

ValueExpr operator_condition(Pos pos, const value_definition::expl_fun& callee, List<ValueExpr> operands) {
  const auto bindings = bind_operands(pos, callee.groups, operands);
  return bindings && callee.pre ? let_parameters(pos, *bindings, callee.pre->condition) : no_val{};
}

}  // namespace vek
