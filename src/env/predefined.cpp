/*
 * Builds one list of typed entries per operator and then writes preconditions into some of them.
 * The small type builders put together the signatures, and make_entries stores them in the table
 * under the operator's number. Only when that table is in place can define_preconditions run,
 * because it fetches the entries back by operator and by position in the list. The conditions are
 * themselves expressions over the same entries, so a condition of one operator refers to others,
 * as the one on map union refers to dom and inter. The order of the types given for an operator is
 * therefore part of the contract.
 */
#include "env/predefined.h"

#include <string_view>

#include "env/type_variables.h"

namespace vek {
namespace {

using Table = std::array<List<ValueId>, op_count>;
using enum Op;

// ---- The types

using V = TypeVariable;
TypeExpr var(V variable) { return type_variable(variable); }
TypeExpr set(TypeExpr element) { return type_expr::infin_set{element}; }
TypeExpr list(TypeExpr element) { return type_expr::infin_list{element}; }
TypeExpr map(TypeExpr domain, TypeExpr range) { return type_expr::bracket{type_expr::infin_map{domain, range}}; }
TypeExpr both(TypeExpr left, TypeExpr right) { return type_expr::product{{left, right}}; }
TypeExpr two(TypeExpr operand) { return both(operand, operand); }
TypeExpr total(TypeExpr from, TypeExpr to) { return type_expr::fun{from, FunctionArrow::total, {to}}; }
TypeExpr partial(TypeExpr from, TypeExpr to) { return type_expr::fun{from, FunctionArrow::partial, {to}}; }
TypeExpr function(TypeExpr from, TypeExpr to) { return type_expr::bracket{partial(from, to)}; }
TypeExpr closed(TypeExpr operand) { return total(two(operand), operand); }
TypeExpr relation(TypeExpr operand) { return total(two(operand), type_expr::bool_{}); }
// The set may be infinite, and the element and the set share one type, so the test has an answer
// for every pair.
TypeExpr membership(TypeExpr element) { return total(both(element, set(element)), type_expr::bool_{}); }
// A map and a set of its keys give a map of the same type; rem and div both have such a meaning,
// each with its own pair of variables.
TypeExpr restriction(V key, V value) {
  return total(both(map(var(key), var(value)), set(var(key))), map(var(key), var(value)));
}
// The right operand is applied first: its results are the left operand's arguments, which is why
// `middle` is the range of one and the domain of the other. `kind` is `function` or `map`, so both
// meanings of hash get the same shape.
TypeExpr composition(TypeExpr (*kind)(TypeExpr, TypeExpr), V middle, V result, V argument) {
  return total(both(kind(var(middle), var(result)), kind(var(argument), var(middle))),
               kind(var(argument), var(result)));
}

// No two entries share a type variable.
Table make_entries(bool time_enabled) {
  const TypeExpr integer = type_expr::int_{};
  const TypeExpr natural = type_expr::nat{};
  const TypeExpr number = type_expr::real{};
  const TypeExpr anything = type_expr::any{};

  Table table;
  // Each type becomes an entry of its own, at the position that it has in the list. An operator
  // that is never defined keeps an empty list, and builtin_op_id must not be asked for it.
  const auto define = [&](Op op, List<TypeExpr> types) {
    table[static_cast<std::size_t>(op)] =
        map_list(types, [&](TypeExpr type) { return new_value_id(no_position, op, type); });
  };
  define(eq, {relation(var(V::equal))});
  define(neq, {relation(var(V::not_equal))});
  // Integers come before reals here as for the arithmetic operators, so on_integers and on_reals
  // pick the right ordering in the conditions below.
  for (const Op op : {gt, lt, ge, le}) define(op, {relation(integer), relation(number)});
  define(supset, {relation(set(var(V::superset)))});
  define(subset, {relation(set(var(V::subset)))});
  define(supseteq, {relation(set(var(V::superset_or_equal)))});
  define(subseteq, {relation(set(var(V::subset_or_equal)))});
  define(isin, {membership(var(V::member))});
  define(notisin, {membership(var(V::not_member))});
  // Sets stand at 1 and maps at 2 here, so of the position constants below only on_integers fits
  // this operator.
  define(rem, {partial(two(integer), integer), closed(set(var(V::set_difference))),
               restriction(V::map_removal_key, V::map_removal_value)});
  const TypeExpr joined = var(V::concatenation);
  // Only the left list has to be finite, since the right one begins where it ends; the result may
  // be infinite.
  define(caret, {total(both(type_expr::fin_list{joined}, list(joined)), list(joined))});
  define(union_, {closed(set(var(V::set_union))), closed(map(var(V::map_union_key), var(V::map_union_value)))});
  define(override, {closed(map(var(V::override_key), var(V::override_value)))});
  define(mult, {closed(integer), closed(number)});
  define(div, {partial(two(integer), integer), partial(two(number), number),
               restriction(V::map_limitation_key, V::map_limitation_value)});
  define(hash, {composition(function, V::function_composition_middle, V::function_composition_result,
                            V::function_composition_argument),
                composition(map, V::map_composition_middle, V::map_composition_result, V::map_composition_argument)});
  define(inter, {closed(set(var(V::intersection)))});
  define(exp, {partial(two(integer), integer), partial(two(number), number)});
  define(abs, {total(integer, natural), total(number, number)});
  define(int_, {total(number, integer)});
  define(real, {total(integer, number)});
  define(card, {total(type_expr::fin_set{anything}, natural)});
  define(len, {total(type_expr::fin_list{anything}, natural)});
  define(inds, {total(list(anything), set(natural))});
  define(elems, {total(list(var(V::elements)), set(var(V::elements)))});
  define(hd, {partial(list(var(V::head)), var(V::head))});
  define(tl, {partial(list(var(V::tail)), list(var(V::tail)))});
  define(dom, {total(type_expr::infin_map{var(V::domain_key), var(V::domain_value)}, set(var(V::domain_key)))});
  define(rng, {total(type_expr::infin_map{var(V::range_key), var(V::range_value)}, set(var(V::range_value)))});
  // Without time, wait has no entries at all.
  if (time_enabled) define(wait, {total(type_expr::time{}, type_expr::unit{}), total(natural, type_expr::unit{})});
  // Positions 0 and 1 are the infix meanings, 2 and 3 the prefix ones.
  for (const Op op : {plus, minus})
    define(op, {closed(integer), closed(number), total(integer, integer), total(number, number)});
  return table;
}

// ---- The preconditions

// Which meaning of an operator.
constexpr int on_integers = 0;
constexpr int on_reals = 1;
// Holds for union_ and hash, whose lists have two meanings with maps second; rem and div have maps
// at 2.
constexpr int on_maps = 1;

ValueExpr make_named_val(std::string_view text) {
  return value_expr::named_val{no_position, name::name{no_position, intern_text(text)}};
}

// Makes a group with a single parameter. Its name is interned from the same text as the one in
// make_named_val, which is how a condition's x or y matches its parameter.
FormalFunctionParameter make_formal_parm(std::string_view text) {
  return {no_position, {binding::single{no_position, intern_text(text)}}};
}

ValueExpr literal(ValueLiteral value) { return value_expr::literal_expr{no_position, value}; }
ValueExpr bracketed(ValueExpr value) { return value_expr::bracket{no_position, value}; }

ValueExpr conjunction(ValueExpr left, ValueExpr right) {
  return value_expr::ax_infix{no_position, left, LogicalConnective::and_, right};
}

// Bracketed so that it can stand as an operand of a conjunction.
ValueExpr implication(ValueExpr left, ValueExpr right) {
  return bracketed(value_expr::ax_infix{no_position, left, LogicalConnective::implies, right});
}

// The table is const, but its entries are reached through their ids and are changed in place, so
// everyone who holds such an id sees the definition.
void define_preconditions(const PredefinedOps& ops) {
  // `meaning` has to agree with the operands: an ordering on reals needs on_reals, while eq and
  // neq have a single meaning for all types and take the default.
  const auto infix = [&](ValueExpr left, Op op, ValueExpr right, int meaning = 0) -> ValueExpr {
    return value_expr::infix_occ{no_position, left, ops.builtin_op_id(op, meaning), {}, right};
  };
  const auto prefix = [&](Op op, ValueExpr operand) -> ValueExpr {
    return value_expr::prefix_occ{no_position, ops.builtin_op_id(op), {}, operand};
  };
  const auto require = [&](ValueId entry, List<FormalFunctionParameter> parameters, ValueExpr condition) {
    entry->definition =
        value_definition::expl_fun{parameters, value_expr::no_val{}, PreCondition{no_position, condition}};
  };
  const List<FormalFunctionParameter> unary{make_formal_parm("x")};
  const List<FormalFunctionParameter> binary{make_formal_parm("x"), make_formal_parm("y")};
  const ValueExpr x = make_named_val("x");
  const ValueExpr y = make_named_val("y");
  const ValueExpr zero = literal(value_literal::int_{intern_text("0")});
  const ValueExpr real_zero = literal(value_literal::real{intern_text("0.0")});
  // Converting to an integer and back changes y only if it has a fractional part: 2.5 becomes 2
  // and then 2.0, which differs from 2.5, while 3.0 comes back as 3.0.
  const ValueExpr y_is_fractional = infix(prefix(real, bracketed(prefix(int_, y))), neq, y);

  require(ops.builtin_op_id(rem, on_integers), binary, infix(y, neq, zero));
  require(ops.builtin_op_id(div, on_integers), binary, infix(y, neq, zero));
  require(ops.builtin_op_id(div, on_reals), binary, infix(y, neq, real_zero));
  // The type is total, yet two maps that share a key are excluded: with domains {1, 2} and {2, 3}
  // the intersection is {2}, not empty.
  require(ops.builtin_op_id(union_, on_maps), binary,
          infix(infix(prefix(dom, x), inter, prefix(dom, y)), eq, value_expr::enum_set{no_position, {}}));
  // Since y is applied first, each of its results must be a key of x: if y takes 1 to 2, x must
  // have 2 in its domain.
  require(ops.builtin_op_id(hash, on_maps), binary, infix(prefix(rng, y), subseteq, prefix(dom, x)));
  // Allows 2 to the power 0, but neither 2 to the power -1 nor 0 to the power 0.
  require(ops.builtin_op_id(exp, on_integers), binary,
          conjunction(infix(y, ge, zero), implication(infix(x, eq, zero), infix(y, neq, zero))));
  // A base of 0.0 needs a positive exponent, and a negative base needs a whole one: -2.0 to the
  // power 3.0 is allowed, -2.0 to the power 0.5 is not.
  require(ops.builtin_op_id(exp, on_reals), binary,
          conjunction(implication(infix(y, le, real_zero, on_reals), infix(x, neq, real_zero)),
                      implication(y_is_fractional, infix(x, ge, real_zero, on_reals))));
  for (const Op op : {hd, tl})
    require(ops.builtin_op_id(op), unary, infix(x, neq, value_expr::enum_list{no_position, {}}));
}

}  // namespace

PredefinedOps::PredefinedOps(bool time_enabled) : entries_(make_entries(time_enabled)) { define_preconditions(*this); }

// The node carries the caller's position, unlike those in the preconditions, which have none.
ValueExpr PredefinedOps::make_dom_expr(Pos pos, ValueExpr map) const {
  return value_expr::prefix_occ{pos, builtin_op_id(dom), {}, map};
}

ValueExpr PredefinedOps::make_rng_expr(Pos pos, ValueExpr map) const {
  return value_expr::prefix_occ{pos, builtin_op_id(rng), {}, map};
}

}  // namespace vek
