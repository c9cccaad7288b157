// Lists of expressions, and the applications of overloaded functions.
#include "cc/names_around.h"
#include "cc/overloads.h"
#include "cc/resolve_parts.h"
#include "cc/resolve_values.h"
#include "env/value_checks.h"
#include "support/small_vector.h"
#include "types/shapes.h"
#include "values/bindings.h"
#include "values/expressions.h"
#include "values/kept_results.h"
#include "values/results.h"

namespace vek {

namespace {

// One argument, or the components of the parameter for several. `f()` keeps its empty group.
List<ValueExpr> cc_resolve_arguments(Context& cx, const ActualFunctionParameter& group, TypeExpr parameter) {
  if (group.arguments.is_singleton()) return {cc_resolve_value_expr(cx, group.arguments.front(), parameter)};
  if (group.arguments.empty()) return group.arguments;
  return cc_resolve_components(cx, group.arguments, parameter);
}

// Each group against the parameter of what the groups before it leave.
List<ActualFunctionParameter> cc_resolve_actual_params(Context& cx, List<ActualFunctionParameter> groups,
                                                       TypeExpr function) {
  if (groups.empty()) return groups;
  const auto [parameter, result] = applicable_param_result(cx, function);
  const List<ActualFunctionParameter> rest = cc_resolve_actual_params(cx, groups.tail(), result);
  const ActualFunctionParameter& first = groups.front();
  return rest.prepended({first.pos, cc_resolve_arguments(cx, first, parameter)});
}

// What is applied. A value name, as most functions are, is looked up once: its candidates are its meanings that may
// take the first arguments, as checking found them. In `extend ... with class type T1 value f : T1 -> Int, c1 : T1,
// y1 : Int = f(c1) end`, f(c1) reads only the meanings of f that take T1, not those of every part.
class AppliedFunction {
 public:
  AppliedFunction(Context& cx, const value_expr::application& application) : cx_(cx), function_(application.function) {
    const auto* named = function_.as<value_expr::named_val>();
    if (!named || cc_named_variable(cx, named->name)) return;
    named_ = named;
    const ValueMeanings meanings = find_value_meanings(cx, named->pos, named->name);
    const IsolatedSorts sorts = meanings.sorted_by_sort() ? first_argument_sorts(application.groups) : IsolatedSorts{};
    candidates_ = sorts.empty() ? meanings.all(cx) : meanings.taking(cx, sorts.sorts());
  }

  Results meanings() const { return named_ ? value_ids_to_results(candidates_) : kept_or_checked(cx_, function_); }

  ValueExpr resolved(TypeExpr type) const {
    return named_ ? cc_resolve_value_name(cx_, *named_, candidates_, type)
                  : cc_resolve_value_expr(cx_, function_, type);
  }

 private:
  // The sorts that the first group of arguments takes, as checking kept the typings of its arguments: one argument
  // takes what its type does, several what their tuple does. No arguments are no sort.
  IsolatedSorts first_argument_sorts(List<ActualFunctionParameter> groups) const {
    if (groups.empty()) return {};
    const List<ValueExpr> arguments = groups.front().arguments;
    const SmallVector<ValueExpr, 4> listed(arguments.begin(), arguments.end());
    return kept_tuple_sorts(cx_, {listed.data(), listed.size()});
  }

  Context& cx_;
  ValueExpr function_;
  const value_expr::named_val* named_ = nullptr;
  ValueIds candidates_;
};

// The type of the one meaning of the function that the context and the first arguments leave.
TypeExpr chosen_function_type(Context& cx, const value_expr::application& application, const Results& meanings,
                              TypeExpr expected) {
  const Results fitting = meanings.size() == 1
                              ? meanings
                              : select_results_by_result_type(cx, meanings, expected, application.groups.length());
  if (fitting.size() == 1) return fitting.front().type;
  const Results taking = select_results_by_first_args(cx, fitting, application.groups);
  if (taking.empty()) no_rule_applicable();
  return taking.front().type;
}

}  // namespace

List<ValueExpr> cc_resolve_value_exprs_pairwise(Context& cx, List<ValueExpr> exprs, List<TypeExpr> types) {
  if (exprs.length() != types.length()) no_rule_applicable();
  return map_pairwise(exprs, types,
                      [&](ValueExpr expr, TypeExpr type) { return cc_resolve_value_expr(cx, expr, type); });
}

List<ValueExpr> cc_resolve_components(Context& cx, List<ValueExpr> components, TypeExpr expected) {
  const auto& product = as_product_type(cx, expected, components.length()).get<type_expr::product>();
  return cc_resolve_value_exprs_pairwise(cx, components, product.components);
}

List<ValueExpr> cc_resolve_value_exprs(Context& cx, List<ValueExpr> exprs, TypeExpr type) {
  return map_list(exprs, [&](ValueExpr expr) { return cc_resolve_value_expr(cx, expr, type); });
}

ValueExprPair cc_resolve_maplet(Context& cx, ValueExprPair pair, MapParts parts) {
  const ValueExpr domain = cc_resolve_value_expr(cx, pair.domain, parts.domain);
  return {domain, cc_resolve_value_expr(cx, pair.range, parts.range)};
}

List<ValueExprPair> cc_resolve_maplets(Context& cx, List<ValueExprPair> pairs, MapParts parts) {
  return map_list(pairs, [&](ValueExprPair pair) { return cc_resolve_maplet(cx, pair, parts); });
}

value_expr::application cc_resolve_application(Context& cx, const value_expr::application& application,
                                               TypeExpr expected) {
  const AppliedFunction applied(cx, application);
  const TypeExpr function = chosen_function_type(cx, application, applied.meanings(), expected);
  return {application.pos, applied.resolved(function), cc_resolve_actual_params(cx, application.groups, function)};
}

ValueExpr cc_resolve_lambda_body(Context& cx, LambdaParameter parameter, ValueExpr body, TypeExpr expected) {
  const DifferentBindings parameters(cx);
  const LocalScope scope(cx);
  parameter.match([&](const lambda_parameter::l_typing& typings) { define_typings(cx, typings.typings); },
                  [&](const lambda_parameter::s_typing& typing) { define_typing(cx, typing.typing); });
  const auto* function = as_function_type(cx, expected).as<type_expr::fun>();
  if (!function) no_rule_applicable();
  return cc_resolve_value_expr(cx, body, function->result.type);
}

}  // namespace vek
