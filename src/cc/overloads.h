// Chooses among the meanings of an overloaded name or operator. Every filter keeps the order of its list.
#pragma once

#include "types/name_lookup.h"
#include "values/results.h"

namespace vek {

struct Applicable {
  TypeExpr parameter;
  TypeExpr result;
};

// A function, map or list type seen as something to apply; a list takes a `Nat`. For other types both parts are `none`.
Applicable applicable_param_result(Context& cx, TypeExpr type);

// What is left of the type after an application to so many argument groups.
TypeExpr applied_result_type(Context& cx, TypeExpr type, std::size_t group_count);

// The first candidate whose type overlaps `wanted`; null if there is none.
ValueId select_value_id_by_type(Context& cx, ValueIds candidates, TypeExpr wanted);

// The alternatives whose result, after so many argument groups, overlaps `expected`.
Results select_results_by_result_type(Context& cx, const Results& alternatives, TypeExpr expected,
                                      std::size_t group_count);

// The alternatives whose parameter some alternative of the argument fits.
Results select_results_by_arg_results(Context& cx, const Results& alternatives, const Results& arguments);

// The alternatives of the first group of arguments, which must be there. It types them in the current scope.
Results first_argument_results(Context& cx, List<ActualFunctionParameter> groups);

// The alternatives whose parameter some alternative of the first group of arguments fits.
Results select_results_by_first_args(Context& cx, const Results& alternatives, List<ActualFunctionParameter> groups);

}  // namespace vek
