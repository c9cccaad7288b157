/*
 * Writes out the axioms that a variant type definition implies, and returns declared ones from
 * their entry. An implied axiom goes from its variants through the disjointness or induction
 * builder to an unresolved Bool expression, which is then resolved and simplified in the scope the
 * axiom records. The builders write constructors and bound variables as plain names, so resolution
 * has to follow. The result is stored in the axiom's entry, where later requests find it.
 */
#include "cc/axiom_text.h"

#include <ranges>
#include <vector>

#include "cc/equality.h"
#include "cc/expr_builders.h"
#include "cc/resolve_values.h"
#include "cc/simplify.h"
#include "support/heap.h"
#include "types/resolution.h"
#include "values/variant_axioms.h"

namespace vek {
namespace {

List<TypeExpr> component_types(Context& cx, const Variant& variant) {
  return map_list(variant.components,
                  [&](const Component& component) { return resolve_type_expr(cx, component.type); });
}

// `T == a | b(Int) | c(Int, Int)` gives
//   all x2_ : Int, x3_ : Int >< Int :- (a ~= b(x2_) /\ a ~= c(x3_)) /\ b(x2_) ~= c(x3_)
ValueExpr disjointness_axiom(Context& cx, Pos pos, List<Variant> variants) {
  ListBuilder<Typing> typings;
  std::vector<ValueExpr> values;
  int number = 0;
  for (const Variant& variant : variants) {
    // The number advances for each variant, including constants and those skipped below, so it
    // gives the variant's position: b gets x2_ although a has no parameter.
    const Ident parameter = numbered_name("x", ++number);
    if (!variant.constructor) continue;
    values.push_back(name_expr(pos, variant.constructor->id));
    const List<TypeExpr> types = component_types(cx, variant);
    if (types.empty()) continue;
    // A constructor gets one parameter however many components it has: c is applied to x3_ of type
    // Int >< Int, not to two names.
    typings.push_back(name_typing(pos, parameter, types.is_singleton() ? types.front() : type_expr::product{types}));
    values.back() = apply_expr(pos, values.back(), {name_expr(pos, parameter)});
  }

  ValueExpr body = true_expr(pos);
  // Both loops run backwards and put each new part in front, so the conjunction reads in source
  // order. The inner one stops before value, so each pair occurs once: three constructors give 2 +
  // 1 + 0 inequalities.
  for (auto value = values.rbegin(); value != values.rend(); ++value) {
    ValueExpr row = true_expr(pos);
    for (auto later = values.rbegin(); later != value; ++later)
      row = and_expr(pos, value_expr::val_infix{pos, *value, Op::neq, *later}, row);
    body = and_expr(pos, row, body);
  }
  const List<Typing> bound = typings.finish();
  return bound.empty() ? body : quantified_expr(pos, Quantifier::all, bound, body);
}

// p_(value)
ValueExpr property_of(Pos pos, ValueExpr value) { return apply_expr(pos, name_expr(pos, intern_text("p_")), {value}); }

// The variant `cons(Elem, T)` of T gives `all x1_ : Elem, x2_ : T :- p_(x2_) => p_(cons(x1_, x2_))`.
ValueExpr induction_case(Context& cx, Pos pos, TypeExpr defined, const Variant& variant) {
  const ValueExpr constructor = name_expr(pos, variant.constructor->id);
  if (variant.components.empty()) return property_of(pos, constructor);

  ListBuilder<Typing> typings;
  ListBuilder<ValueExpr> arguments;
  std::vector<ValueExpr> hypotheses;
  int number = 0;
  for (TypeExpr type : component_types(cx, variant)) {
    const Ident parameter = numbered_name("x", ++number);
    typings.push_back(name_typing(pos, parameter, type));
    arguments.push_back(name_expr(pos, parameter));
    // Only a component whose own type is T gives a hypothesis; one that merely contains T, such as
    // a list of T, gives none.
    if (same_type(defined, type, {})) hypotheses.push_back(property_of(pos, name_expr(pos, parameter)));
  }
  const ValueExpr step = implies_expr(pos, conjunction(pos, hypotheses, true_expr(pos)),
                                      property_of(pos, apply_expr(pos, constructor, arguments.finish())));
  return quantified_expr(pos, Quantifier::all, typings.finish(), step);
}

// all p_ : T -> Bool :- (the case of each variant) => (all x_ : T :- p_(x_))
ValueExpr induction_axiom(Context& cx, Pos pos, TypeExpr defined, List<Variant> variants) {
  std::vector<ValueExpr> cases;
  for (const Variant& variant : variants) cases.push_back(induction_case(cx, pos, defined, variant));

  const Ident x = intern_text("x_");
  const ValueExpr conclusion =
      quantified_expr(pos, Quantifier::all, {name_typing(pos, x, defined)}, property_of(pos, name_expr(pos, x)));
  const TypeExpr predicate = type_expr::fun{defined, FunctionArrow::total, {type_expr::bool_{}}};
  return quantified_expr(pos, Quantifier::all, {name_typing(pos, intern_text("p_"), predicate)},
                         implies_expr(pos, conjunction(pos, cases, true_expr(pos)), conclusion));
}

ValueExpr write_out(Context& cx, const VariantAxiom& axiom) {
  // Component types and names must be looked up in the axiom's own scope, not in that of whoever
  // asks first. Both guards hold until the resolved text is returned.
  const ScopeSwitch scope(cx, axiom.scope);
  const Override parameters(cx.param_env, axiom.param_env);
  const ValueExpr text = axiom.kind == VariantAxiom::Kind::disjointness
                             ? disjointness_axiom(cx, axiom.pos, axiom.variants)
                             : induction_axiom(cx, axiom.pos, type_of_type_id(axiom.type), axiom.variants);
  return simplify_condition(cc_resolve_value_expr(cx, text, type_expr::bool_{}));
}

}  // namespace

ValueExpr axiom_text(Context& cx, AxiomId axiom) {
  if (!axiom->axiom && axiom->implied) {
    // Must be in force before write_out allocates, because the entry keeps the result.
    const Heap::Reopen on(Heap::holding(axiom));
    axiom->axiom = write_out(cx, *axiom->implied);
  }
  if (!axiom->axiom) undefined_value();
  return *axiom->axiom;
}

}  // namespace vek
