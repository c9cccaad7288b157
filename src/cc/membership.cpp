/*
 * Builds the condition that a value lies in a type, stating only what the value's precise type
 * leaves open. value_in_type_condition settles the cases with nothing to show and answers them
 * with no_val; otherwise Membership picks the condition by the form of the wanted type.
 * Components, elements and results go back through value_in_type_condition by way of within(), so
 * each of them gets the same shortcuts.
 */
#include "cc/membership.h"

#include <vector>

#include "cc/expr_builders.h"
#include "cc/inclusion.h"
#include "cc/maximal_types.h"
#include "cc/precise_types.h"
#include "types/shapes.h"

namespace vek {

using namespace type_expr;
using value_expr::no_val, value_expr::val_infix, value_expr::val_occ, value_expr::val_prefix;

namespace {

constexpr Pos nowhere = no_position;

ValueExpr both(ValueExpr left, ValueExpr right) { return and_expr(nowhere, left, right); }

// e post true
ValueExpr terminates(ValueExpr expr) {
  return value_expr::post{nowhere, expr, {nowhere, std::nullopt, true_expr(nowhere)}, std::nullopt};
}

ValueExpr argument_name() { return name_expr(nowhere, intern_text("x_")); }

// all x_ : type :- body
ValueExpr for_all(TypeExpr type, ValueExpr body) {
  return quantified_expr(nowhere, Quantifier::all, {name_typing(nowhere, intern_text("x_"), type)}, body);
}

// exists! y_ : range :- y_ = function(x_)
ValueExpr has_one_result(ValueExpr function, TypeExpr range) {
  // One formula covers both demands on a function result: that there is exactly one, and that it
  // lies in the range. The name x_ is free here, so the caller has to bind it with for_all.
  const Ident y = intern_text("y_");
  const ValueExpr result = apply_expr(nowhere, function, {argument_name()});
  return quantified_expr(nowhere, Quantifier::exists1, {name_typing(nowhere, y, range)},
                         val_infix{nowhere, name_expr(nowhere, y), Op::eq, result});
}

// The condition for each form of type, where the value's precise type is not included in it.
struct Membership {
  Context& cx;
  ValueExpr value;
  TypeExpr precise;
  // The maximal type of the wanted type, not of the value. It has the wanted type's outer shape,
  // which makes it the fallback where the precise type shows no such shape.
  TypeExpr maximal;

  // What is left are the type variables and `any` in the parameter of a predefined operator, which take every value.
  ValueExpr operator()(const auto& /*unconstrained*/) const { return no_val{}; }

  // Compatibility already makes the value an integer, so only the sign is open.
  ValueExpr operator()(nat) const { return val_infix{nowhere, value, Op::ge, zero_expr(nowhere)}; }

  ValueExpr operator()(type_expr::time) const {
    return val_infix{nowhere, value, Op::ge,
                     value_expr::literal_expr{nowhere, value_literal::real{intern_text("0.0")}}};
  }

  // The elements can only be characters by now, so it remains to show that the list is finite,
  // that is, that its length can be computed.
  ValueExpr operator()(text) const { return terminates(val_prefix{nowhere, Op::len, value}); }

  ValueExpr operator()(const product& type) const {
    const std::size_t length = type.components.length();
    const auto* display = value.as<value_expr::product>();
    // A written tuple is checked component by component, so (1, e) against Nat >< Nat can ask
    // about e alone.
    if (display && display->components.length() == length) return componentwise(*display, type);

    int number = 0;
    const TypeExpr own = as_product_type(cx, precise, length);
    const List<ValueId> names =
        map_list((own.is<product>() ? own : maximal).get<product>().components,
                 [&](TypeExpr t) { return new_value_id(nowhere, numbered_name("x", ++number), t); });
    const auto patterns = map_list(names, [](ValueId id) -> Pattern { return pattern::id_pattern{nowhere, id->name}; });
    const auto parts = map_list(names, [](ValueId id) -> ValueExpr { return val_occ{nowhere, id}; });
    const LetBinding left = let_binding::pattern{nowhere, pattern::product_pattern{nowhere, patterns}};
    return value_expr::let_expr{
        nowhere, {let_def::explicit_{nowhere, left, value}}, componentwise({nowhere, parts}, type)};
  }

  ValueExpr operator()(const fin_set& type) const {
    const TypeExpr own = own_set();
    // Either the finiteness or the elements may have brought the value here, so each is tested by
    // itself.
    return both(finiteness(own.is<fin_set>(), Op::card), unless_included(*set_element(own), type.element, value));
  }
  // For an infinite set, only the element type can have failed the inclusion test, so it is not
  // tested again.
  ValueExpr operator()(const infin_set& type) const { return each_in(*set_element(own_set()), type.element, value); }

  ValueExpr operator()(const fin_list& type) const {
    const TypeExpr own = own_list();
    return both(finiteness(own.is<fin_list>(), Op::len), unless_included(*list_element(own), type.element, elems()));
  }
  ValueExpr operator()(const infin_list& type) const {
    return each_in(*list_element(own_list()), type.element, elems());
  }

  ValueExpr operator()(const fin_map& type) const {
    const auto* own = as_map_type(cx, precise).as<fin_map>();
    // The map is finite and its domain fits, so the range must be what failed.
    if (own && type_included(own->domain, type.domain)) return within(rng(), infin_set{type.range});
    // Finiteness is known here, so the domain is held against an infinite set type, which asks
    // about the elements only.
    if (own) return both(within(dom(), infin_set{type.domain}), side_within(rng(), own->range, type.range));

    const ValueExpr in_domain = val_infix{nowhere, argument_name(), Op::isin, dom()};
    // Nothing is known to be finite here, so the domain is held against a finite set type. Each
    // value in the domain must also have exactly one result.
    return both(both(within(dom(), fin_set{type.domain}), within(rng(), infin_set{type.range})),
                for_all(type.domain, implies_expr(nowhere, in_domain, has_one_result(value, type.range))));
  }

  ValueExpr operator()(const infin_map& type) const {
    // value_or evaluates its argument in any case. That is sound because the wanted type is a map,
    // and so its maximal type has map parts.
    const MapParts own = map_parts(as_map_type(cx, precise)).value_or(*map_parts(maximal));
    return both(side_within(dom(), own.domain, type.domain), side_within(rng(), own.range, type.range));
  }

  ValueExpr operator()(const fun& type) const {
    if (type.arrow == FunctionArrow::total) return for_all(type.parameter, has_one_result(value, type.result.type));
    const ValueExpr result = apply_expr(nowhere, value, {argument_name()});
    // A partial function owes a result of the right type only where it terminates. With f : Int
    // -~-> Int against Nat -~-> Nat this is all x_ : Nat :- (f(x_) post true) => f(x_) >= 0.
    return for_all(type.parameter, implies_expr(nowhere, terminates(result), within(result, type.result.type)));
  }

  ValueExpr operator()(const subtype& type) const {
    const auto& [pos, binding, base] = type.typing.get<typing::single>();
    if (!type.restriction) return within(value, base);
    const LetDef def = let_binding_def(nowhere, binding, value);
    return both(within(value, base), value_expr::let_expr{nowhere, {def}, type.restriction->condition});
  }

  ValueExpr within(ValueExpr part, TypeExpr type) const { return value_in_type_condition(cx, part, type); }

  ValueExpr componentwise(const value_expr::product& display, const product& type) const {
    std::vector<ValueExpr> parts;
    // This iterator is not checked against the end, so the value and the type must have equally
    // many components. Both callers see to that.
    auto component_type = type.components.begin();
    for (ValueExpr component : display.components) parts.push_back(within(component, *component_type++));
    return conjunction(display.pos, parts, no_val{});
  }

  // Where the precise type says nothing, as for a result of type `any`, the value is known to have the maximal one.
  TypeExpr own_set() const {
    const TypeExpr shape = as_set_type(cx, precise);
    // Callers dereference set_element of the result without a test, so whatever is returned must
    // be a set type.
    return set_element(shape) ? shape : maximal;
  }
  TypeExpr own_list() const {
    const TypeExpr shape = as_list_type(cx, precise);
    return list_element(shape) ? shape : maximal;
  }

  ValueExpr elems() const { return val_prefix{nowhere, Op::elems, value}; }
  ValueExpr dom() const { return cx.predefined.make_dom_expr(nowhere, value); }
  ValueExpr rng() const { return cx.predefined.make_rng_expr(nowhere, value); }

  // card s post true
  ValueExpr finiteness(bool known_finite, Op size) const {
    return known_finite ? no_val{} : terminates(val_prefix{nowhere, size, value});
  }

  // all x_ : own :- x_ isin members => (x_ lies in wanted)
  ValueExpr each_in(TypeExpr own, TypeExpr wanted, ValueExpr members) const {
    // The occurrence carries the type own, unlike the bare name from argument_name(), and has the
    // same name as the variable that for_all binds around it.
    const ValueExpr member = val_occ{nowhere, new_value_id(nowhere, intern_text("x_"), own)};
    return for_all(own, implies_expr(nowhere, val_infix{nowhere, member, Op::isin, members}, within(member, wanted)));
  }

  ValueExpr unless_included(TypeExpr own, TypeExpr wanted, ValueExpr members) const {
    return type_included(own, wanted) ? no_val{} : each_in(own, wanted, members);
  }

  // For the domain or the range of a map.
  ValueExpr side_within(ValueExpr members, TypeExpr own, TypeExpr wanted) const {
    // An infinite set type is used because only the members matter here, not how many there are.
    return type_included(own, wanted) ? no_val{} : within(members, infin_set{wanted});
  }
};

}  // namespace

ValueExpr value_in_type_condition(Context& cx, ValueExpr value, TypeExpr type) {
  // The index of O[i] arrives as a product of one.
  if (const auto* display = value.as<value_expr::product>(); display && display->components.is_singleton())
    return value_in_type_condition(cx, display->components.front(), type);
  // The match at the end goes by the outer form. An abbreviation left folded would reach the case
  // for unconstrained types and state nothing.
  type = unfolded(type);
  if (const auto* single = type.as<product>(); single && single->components.is_singleton())
    return value_in_type_condition(cx, value, single->components.front());
  if (is_maximal_type(type)) return no_val{};

  const TypeExpr maximal = maximal_type(type);
  // Worked out only after the test for maximal types, which needs nothing but the type. For a
  // wanted Nat, an Int value goes on to Membership, while a Nat value ends at the next test.
  const TypeExpr precise = precise_expr_type(cx, value, maximal);
  if (type_included(precise, type)) return no_val{};
  return type.match(Membership{cx, value, precise, maximal});
}

ValueExpr subtype_nonempty_condition(const subtype& type) {
  // {| n : Nat :- n > 5 |} gives exists n : Nat :- n > 5.
  return value_expr::quantified{typing_pos(type.typing), Quantifier::exists, {type.typing}, type.restriction};
}

}  // namespace vek
