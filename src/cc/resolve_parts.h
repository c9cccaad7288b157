// What the resolution of the several forms of value expression shares: lists, applications, bindings and patterns.
#pragma once

#include "cc/resolve_types.h"
#include "env/context.h"
#include "types/name_lookup.h"

namespace vek {

// `O.x` keeps its qualifier, along the objects around the entry. An entry outside every object needs none.
template <class Id>
OptQualification occurrence_qualifier(Context& cx, Name name, Id id) {
  const OptQualification written = name_qualifier(name);
  if (!written || !id->enclosing_object) return std::nullopt;
  return cc_resolve_object_expr(cx, *written, enclosing_objects(id));
}

// The occurrence of the candidate meaning of the name that fits the expected type; a sole candidate fits any.
ValueExpr cc_resolve_value_name(Context& cx, const value_expr::named_val& named, ValueIds candidates,
                                TypeExpr expected);

// The type of the first way to type the expression, which value checking has accepted.
TypeExpr first_alternative(Context& cx, ValueExpr expr);

// Against `bool`.
OptRestriction cc_resolve_restriction(Context& cx, const OptRestriction& restriction);
OptPreCondition cc_resolve_pre_condition(Context& cx, const OptPreCondition& pre);

// Element i against type i; the lists must be as long.
List<ValueExpr> cc_resolve_value_exprs_pairwise(Context& cx, List<ValueExpr> exprs, List<TypeExpr> types);
// The components of a tuple against those of the expected type, taken as a product as long.
List<ValueExpr> cc_resolve_components(Context& cx, List<ValueExpr> components, TypeExpr expected);
List<ValueExpr> cc_resolve_value_exprs(Context& cx, List<ValueExpr> exprs, TypeExpr type);
List<ValueExprPair> cc_resolve_maplets(Context& cx, List<ValueExprPair> pairs, MapParts parts);
ValueExprPair cc_resolve_maplet(Context& cx, ValueExprPair pair, MapParts parts);

// f(a)(b): the meaning of f is the one that gives `expected` and takes the first group.
value_expr::application cc_resolve_application(Context& cx, const value_expr::application& application,
                                               TypeExpr expected);

// The parameters must have been resolved. The body sees them.
ValueExpr cc_resolve_lambda_body(Context& cx, LambdaParameter parameter, ValueExpr body, TypeExpr expected);

// Each definition sees the names of those before it, and the body sees all.
value_expr::let_expr cc_resolve_let_expr(Context& cx, const value_expr::let_expr& let, TypeExpr expected);

List<ElsifBranch> cc_resolve_elsif_branches(Context& cx, List<ElsifBranch> branches, TypeExpr expected);
List<CaseBranch> cc_resolve_case_branches(Context& cx, List<CaseBranch> branches, TypeExpr selector, TypeExpr expected);

// A pattern that cannot be resolved stays as it is written.
Pattern cc_resolve_pattern(Context& cx, Pattern pattern, TypeExpr type);

}  // namespace vek
