#include "env/predefined.h"

#include <string_view>

namespace vek {
namespace {

using Table = std::array<List<ValueId>, op_count>;
using enum Op;

// ---- The types

TypeExpr var(int number) { return type_expr::poly{number}; }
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
TypeExpr membership(TypeExpr element) { return total(both(element, set(element)), type_expr::bool_{}); }
TypeExpr restriction(TypeExpr domain, TypeExpr range) {
  return total(both(map(domain, range), set(domain)), map(domain, range));
}

// Messages show the numbers of the type variables. No two entries share one.
Table make_entries(bool time_enabled) {
  const TypeExpr integer = type_expr::int_{};
  const TypeExpr natural = type_expr::nat{};
  const TypeExpr number = type_expr::real{};
  const TypeExpr anything = type_expr::any{};

  Table table;
  const auto define = [&](Op op, List<TypeExpr> types) {
    table[static_cast<std::size_t>(op)] =
        map_list(types, [&](TypeExpr type) { return new_value_id(no_position, op, type); });
  };
  define(eq, {relation(var(1))});
  define(neq, {relation(var(2))});
  for (const Op op : {gt, lt, ge, le}) define(op, {relation(integer), relation(number)});
  define(supset, {relation(set(var(4)))});
  define(subset, {relation(set(var(5)))});
  define(supseteq, {relation(set(var(6)))});
  define(subseteq, {relation(set(var(7)))});
  define(isin, {membership(var(8))});
  define(notisin, {membership(var(9))});
  define(rem, {partial(two(integer), integer), closed(set(var(10))), restriction(var(11), var(12))});
  define(caret, {total(both(type_expr::fin_list{var(13)}, list(var(13))), list(var(13)))});
  define(union_, {closed(set(var(14))), closed(map(var(15), var(16)))});
  define(override, {closed(map(var(17), var(18)))});
  define(mult, {closed(integer), closed(number)});
  define(div, {partial(two(integer), integer), partial(two(number), number), restriction(var(33), var(34))});
  define(hash, {total(both(function(var(19), var(20)), function(var(21), var(19))), function(var(21), var(20))),
                total(both(map(var(22), var(23)), map(var(24), var(22))), map(var(24), var(23)))});
  define(inter, {closed(set(var(25)))});
  define(exp, {partial(two(integer), integer), partial(two(number), number)});
  define(abs, {total(integer, natural), total(number, number)});
  define(int_, {total(number, integer)});
  define(real, {total(integer, number)});
  define(card, {total(type_expr::fin_set{anything}, natural)});
  define(len, {total(type_expr::fin_list{anything}, natural)});
  define(inds, {total(list(anything), set(natural))});
  define(elems, {total(list(var(26)), set(var(26)))});
  define(hd, {partial(list(var(27)), var(27))});
  define(tl, {partial(list(var(28)), list(var(28)))});
  define(dom, {total(type_expr::infin_map{var(29), var(30)}, set(var(29)))});
  define(rng, {total(type_expr::infin_map{var(31), var(32)}, set(var(32)))});
  if (time_enabled) define(wait, {total(type_expr::time{}, type_expr::unit{}), total(natural, type_expr::unit{})});
  for (const Op op : {plus, minus})
    define(op, {closed(integer), closed(number), total(integer, integer), total(number, number)});
  return table;
}

// ---- The preconditions

// Which meaning of an operator.
constexpr int on_integers = 0;
constexpr int on_reals = 1;
constexpr int on_maps = 1;

ValueExpr make_named_val(std::string_view text) {
  return value_expr::named_val{no_position, name::name{no_position, intern_text(text)}};
}

FormalFunctionParameter make_formal_parm(std::string_view text) {
  return {no_position, {binding::single{no_position, intern_text(text)}}};
}

ValueExpr literal(ValueLiteral value) { return value_expr::literal_expr{no_position, value}; }
ValueExpr bracketed(ValueExpr value) { return value_expr::bracket{no_position, value}; }

ValueExpr conjunction(ValueExpr left, ValueExpr right) {
  return value_expr::ax_infix{no_position, left, LogicalConnective::and_, right};
}

ValueExpr implication(ValueExpr left, ValueExpr right) {
  return bracketed(value_expr::ax_infix{no_position, left, LogicalConnective::implies, right});
}

void define_preconditions(const PredefinedOps& ops) {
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
  const ValueExpr y_is_fractional = infix(prefix(real, bracketed(prefix(int_, y))), neq, y);

  require(ops.builtin_op_id(rem, on_integers), binary, infix(y, neq, zero));
  require(ops.builtin_op_id(div, on_integers), binary, infix(y, neq, zero));
  require(ops.builtin_op_id(div, on_reals), binary, infix(y, neq, real_zero));
  require(ops.builtin_op_id(union_, on_maps), binary,
          infix(infix(prefix(dom, x), inter, prefix(dom, y)), eq, value_expr::enum_set{no_position, {}}));
  require(ops.builtin_op_id(hash, on_maps), binary, infix(prefix(rng, y), subseteq, prefix(dom, x)));
  require(ops.builtin_op_id(exp, on_integers), binary,
          conjunction(infix(y, ge, zero), implication(infix(x, eq, zero), infix(y, neq, zero))));
  require(ops.builtin_op_id(exp, on_reals), binary,
          conjunction(implication(infix(y, le, real_zero, on_reals), infix(x, neq, real_zero)),
                      implication(y_is_fractional, infix(x, ge, real_zero, on_reals))));
  for (const Op op : {hd, tl})
    require(ops.builtin_op_id(op), unary, infix(x, neq, value_expr::enum_list{no_position, {}}));
}

}  // namespace

PredefinedOps::PredefinedOps(bool time_enabled) : entries_(make_entries(time_enabled)) { define_preconditions(*this); }

ValueExpr PredefinedOps::make_dom_expr(Pos pos, ValueExpr map) const {
  return value_expr::prefix_occ{pos, builtin_op_id(dom), {}, map};
}

ValueExpr PredefinedOps::make_rng_expr(Pos pos, ValueExpr map) const {
  return value_expr::prefix_occ{pos, builtin_op_id(rng), {}, map};
}

}  // namespace vek
