// What binds names: let definitions, case branches and their patterns; and the conditions around them.
#include "cc/names_around.h"
#include "cc/overloads.h"
#include "cc/precise_types.h"
#include "cc/resolve_parts.h"
#include "cc/resolve_types.h"
#include "cc/resolve_values.h"
#include "types/shapes.h"
#include "values/bindings.h"
#include "values/expressions.h"
#include "values/kept_results.h"
#include "values/patterns.h"

namespace vek {

using namespace pattern;
using type_expr::bool_;

namespace {

// ---- Let definitions

// The names get the most precise type of the value: after `let n = 1`, n is a Nat.
LetDef cc_resolve_let_def(Context& cx, const let_def::explicit_& def) {
  // No type is expected of a let value from outside, so the first typing that checking found
  // stands in for one.
  const TypeExpr checked = first_alternative(cx, def.value);
  // The value is resolved before any name of the definition is entered, so in `let x = x + 1` the
  // right-hand x is an outer one.
  const ValueExpr value = cc_resolve_value_expr(cx, def.value, checked);
  // This reads the resolved value, so it has to follow the resolution. The narrower type goes only
  // to the names on the left; the value itself is resolved against `checked`.
  const TypeExpr precise = precise_expr_type(cx, value, checked);
  const LetBinding left = def.left.match<LetBinding>(
      [&](const let_binding::binding& bound) {
        define_binding(cx, bound.binding, precise);
        return bound;
      },
      [&](const let_binding::pattern& bound) {
        // Checking comes before resolving, as for case branches: the resolution below only
        // rebuilds the pattern and defines no names for the body.
        check_pattern(cx, def.pos, precise, bound.pattern);
        return let_binding::pattern{bound.pos, cc_resolve_pattern(cx, bound.pattern, precise)};
      });
  return let_def::explicit_{def.pos, left, value};
}

// The typing is entered before the restriction is resolved, since the condition speaks of the new
// names, as in `let x : Int :- x > 0`.
LetDef cc_resolve_let_def(Context& cx, const let_def::implicit& def) {
  const Typing typing = cc_resolve_typing(cx, def.typing);
  define_typing(cx, typing);
  return let_def::implicit{def.pos, typing, cc_resolve_restriction(cx, def.restriction)};
}

// ---- Patterns

ValueId pattern_meaning(Context& cx, Pos pos, Name name, TypeExpr wanted) {
  // A sole candidate is taken without looking at `wanted`; only several are told apart by type.
  // The result may be null, which callers must test before using it.
  const ValueIds candidates = cc_lookup_value_name(cx, pos, name);
  return candidates.is_singleton() ? candidates.front() : select_value_id_by_type(cx, candidates, wanted);
}

// Pattern i against type i.
std::optional<List<Pattern>> cc_resolve_patterns_pairwise(Context& cx, List<Pattern> patterns, TypeExpr product,
                                                          std::size_t length) {
  // A type that cannot be seen as a product of this length gives nullopt, and the caller then
  // keeps its pattern as written.
  const auto* components = as_product_type(cx, product, length).as<type_expr::product>();
  if (!components) return std::nullopt;
  return map_pairwise(patterns, components->components,
                      [&](Pattern inner, TypeExpr type) { return cc_resolve_pattern(cx, inner, type); });
}

List<Pattern> cc_resolve_patterns(Context& cx, List<Pattern> patterns, TypeExpr type) {
  return map_list(patterns, [&](Pattern inner) { return cc_resolve_pattern(cx, inner, type); });
}

// c(p, q): the first meaning of c that gives the type.
Pattern cc_resolve_record_pattern(Context& cx, const record_pattern& record, TypeExpr type) {
  // Only the result type is known here, so the parameter is `any` and the arrow partial: against
  // type T, c(p, q) looks for a c from anything to T.
  const TypeExpr constructor = type_expr::fun{type_expr::any{}, FunctionArrow::partial, plain_result(type)};
  const ValueId meaning = pattern_meaning(cx, record.pos, record.name, constructor);
  const auto* function = meaning ? as_function_type(cx, meaning->type).as<type_expr::fun>() : nullptr;
  if (!function) return record;
  const OptQualification qualifier = occurrence_qualifier(cx, record.name, meaning);
  // A single inner pattern takes the whole parameter type, even a product. If c takes Int >< Int,
  // the p of c(p) gets Int >< Int, while in c(p, q) each gets Int.
  if (record.patterns.is_singleton())
    return record_occ_pattern{
        record.pos, meaning, qualifier, {cc_resolve_pattern(cx, record.patterns.front(), function->parameter)}};
  const auto inner = cc_resolve_patterns_pairwise(cx, record.patterns, function->parameter, record.patterns.length());
  if (!inner) return record;
  return record_occ_pattern{record.pos, meaning, qualifier, *inner};
}

}  // namespace

TypeExpr first_alternative(Context& cx, ValueExpr expr) {
  const Results alternatives = kept_or_checked(cx, expr);
  if (alternatives.empty()) no_rule_applicable();
  return alternatives.front().type;
}

// An absent restriction stays absent. The names that the condition uses must already be in scope
// when this is called.
OptRestriction cc_resolve_restriction(Context& cx, const OptRestriction& restriction) {
  if (!restriction) return restriction;
  return Restriction{restriction->pos, cc_resolve_value_expr(cx, restriction->condition, bool_{})};
}

OptPreCondition cc_resolve_pre_condition(Context& cx, const OptPreCondition& pre) {
  if (!pre) return pre;
  return PreCondition{pre->pos, cc_resolve_value_expr(cx, pre->condition, bool_{})};
}

value_expr::let_expr cc_resolve_let_expr(Context& cx, const value_expr::let_expr& let, TypeExpr expected) {
  // Declared before the scopes, so it outlasts them and covers the body too.
  const DifferentBindings precise(cx);
  // Each definition gets a scope of its own, opened before it is resolved. In `let a = 1, b = a in
  // b end`, a creates the object and b opens another scope on it; both last until the body is
  // resolved. Without definitions no scope is opened.
  std::optional<LocalScope> scope;
  ListBuilder<LetDef> defs;
  for (LetDef def : let.defs) {
    if (scope)
      scope->open_another();
    else
      scope.emplace(cx);
    defs.push_back(def.match([&](const auto& d) { return cc_resolve_let_def(cx, d); }));
  }
  const List<LetDef> resolved = defs.finish();
  return {let.pos, resolved, cc_resolve_value_expr(cx, let.body, expected)};
}

List<ElsifBranch> cc_resolve_elsif_branches(Context& cx, List<ElsifBranch> branches, TypeExpr expected) {
  return map_list(branches, [&](const ElsifBranch& branch) {
    const ValueExpr condition = cc_resolve_value_expr(cx, branch.condition, bool_{});
    return ElsifBranch{branch.pos, condition, cc_resolve_value_expr(cx, branch.value, expected)};
  });
}

// The names of a branch's pattern are not seen by the next branch.
List<CaseBranch> cc_resolve_case_branches(Context& cx, List<CaseBranch> branches, TypeExpr selector,
                                          TypeExpr expected) {
  // One for all the branches, whereas the scope inside the lambda ends with each branch.
  const DifferentBindings patterns(cx);
  return map_list(branches, [&](const CaseBranch& branch) {
    const LocalScope scope(cx);
    // Must run while the branch's scope is open and before its value is resolved, which may use
    // the names of the pattern.
    check_pattern(cx, branch.pos, selector, branch.pattern);
    const Pattern pattern = cc_resolve_pattern(cx, branch.pattern, selector);
    return CaseBranch{branch.pos, pattern, cc_resolve_value_expr(cx, branch.value, expected)};
  });
}

// Recurses along the pattern and the type together. A form that does not fit its type is returned
// unchanged, but an inner pattern that fails leaves the outer one to be rebuilt around it.
Pattern cc_resolve_pattern(Context& cx, Pattern pattern, TypeExpr type) {
  return pattern.match<Pattern>(
      [&](const name_pattern& named) -> Pattern {
        const ValueId meaning = pattern_meaning(cx, named.pos, named.name, type);
        if (!meaning) return pattern;
        return name_occ_pattern{named.pos, meaning, occurrence_qualifier(cx, named.name, meaning)};
      },
      [&](const record_pattern& record) { return cc_resolve_record_pattern(cx, record, type); },
      [&](const product_pattern& product) -> Pattern {
        const auto inner = cc_resolve_patterns_pairwise(cx, product.patterns, type, product.patterns.length());
        if (!inner) return pattern;
        return product_pattern{product.pos, *inner};
      },
      [&](const enum_list& list) -> Pattern {
        const auto element = list_element(as_list_type(cx, type));
        if (!element) return pattern;
        return enum_list{list.pos, cc_resolve_patterns(cx, list.patterns, *element)};
      },
      [&](const conc_list& list) -> Pattern {
        // The listed patterns take the element type and the rest takes the list type itself:
        // against a list of Int, the leading patterns get Int and `rest` the list of Int.
        const auto element = list_element(as_list_type(cx, type));
        if (!element) return pattern;
        return conc_list{list.pos, cc_resolve_patterns(cx, list.patterns, *element),
                         cc_resolve_pattern(cx, list.rest, type)};
      },
      [&](const auto&) { return pattern; });
}

}  // namespace vek
