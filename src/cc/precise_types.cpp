/*
 * Narrows the type known for an expression by what its form shows, such as `Nat` instead of `Int`
 * or a finite set instead of an infinite one. `precise_expr_type` hands the expression to
 * `PreciseType`, which picks a rule by the kind of expression and calls back for the parts,
 * passing each the type known for it. Predefined operators have rules of their own, which turn on
 * the operator and the type of its first operand. A rule that shows nothing gives an empty
 * `Precise`, and the known type then stands.
 */
#include "cc/precise_types.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "cc/inclusion.h"
#include "cc/overloads.h"
#include "types/relation.h"
#include "types/shapes.h"

namespace vek {

using namespace value_expr;
using type_expr::any, type_expr::int_, type_expr::nat;
using type_expr::fin_list, type_expr::fin_map, type_expr::fin_set;
using type_expr::infin_list, type_expr::infin_map, type_expr::infin_set;

namespace {

// Nothing, where an expression shows no more than is known already.
using Precise = std::optional<TypeExpr>;

// Both arguments are evaluated whatever the test says, so the type must be one that can be built
// even when nothing is shown.
Precise only_if(bool shown, TypeExpr type) { return shown ? Precise(type) : std::nullopt; }

// A finite list of `Char` comes out as `Text`, so a test for finite lists on a result has to
// reckon with both forms, as the one for list comprehensions does.
TypeExpr finite_list_of(TypeExpr element) {
  if (element.is<type_expr::char_>()) return type_expr::text{};
  return fin_list{element};
}

// `Int` is the fallback, so an expression that shows nothing counts as not natural. The literal 3
// gives `Nat` and passes; a variable declared as `Int` does not.
bool is_natural(Context& cx, ValueExpr expr) { return type_included(precise_expr_type(cx, expr, int_{}), nat{}); }

// The bound of several types, taken from the right; `known` if there are none.
TypeExpr combine_all(Context& cx, const std::vector<TypeExpr>& types, TypeExpr known) {
  if (types.empty()) return known;
  TypeExpr bound = types.back();
  for (TypeExpr type : types | std::views::reverse | std::views::drop(1)) bound = combine_types(cx, type, bound);
  return bound;
}

// The bound of the precise types of one part of each item.
template <class Item, class Part = std::identity>
TypeExpr precise_common_type(Context& cx, List<Item> items, TypeExpr known, Part part = {}) {
  // Each item is typed against the same `known`, so one that shows nothing brings `known` itself
  // into the bound: with `Int` known, the items 1 and 2 give `Nat`, but 1 and an `x : Int` give
  // `Int`.
  std::vector<TypeExpr> types;
  for (const Item& item : items) types.push_back(precise_expr_type(cx, std::invoke(part, item), known));
  return combine_all(cx, types, known);
}

// ---- Predefined operators

// The operand's precise type, if that shows it to be a finite set, list or map; otherwise null.
const fin_set* finite_set(Context& cx, ValueExpr operand, TypeExpr known) {
  return as_set_type(cx, precise_expr_type(cx, operand, known)).as<fin_set>();
}
const fin_list* finite_list(Context& cx, ValueExpr operand, TypeExpr known) {
  return as_list_type(cx, precise_expr_type(cx, operand, known)).as<fin_list>();
}
const fin_map* finite_map(Context& cx, ValueExpr operand, TypeExpr known) {
  return as_map_type(cx, precise_expr_type(cx, operand, known)).as<fin_map>();
}

// A declared meaning of the same operator may return anything, so the rules below hold only for an
// id found among the predefined ones.
std::optional<Op> predefined_operator(const Context& cx, ValueId id) {
  const std::optional<Op> op = id->name.as_op();
  if (op && std::ranges::count(cx.predefined.builtin_op_ids(*op), id) > 0) return op;
  return std::nullopt;
}

// It tells the meanings of a predefined operator apart.
TypeExpr first_operand_type(ValueId id) {
  // The id must have a function type, so callers first make sure that it is predefined. An infix
  // operator takes a product, whose first component counts; a prefix one may take its operand's
  // type directly.
  const TypeExpr parameter = id->type.get<type_expr::fun>().parameter;
  const auto* operands = parameter.as<type_expr::product>();
  return strip_brackets_and_subtypes(operands ? operands->components.front() : parameter);
}

Precise precise_arithmetic(Context& cx, Op op, const infix_occ& use) {
  // A power of a natural base is natural whatever the exponent's type, so only the left operand is
  // asked.
  if (op == Op::exp) return only_if(is_natural(cx, use.left), nat{});
  // Subtraction is not among these, since 2 - 3 is negative though both operands are natural.
  const bool keeps_naturals = op == Op::plus || op == Op::mult || op == Op::div || op == Op::rem;
  return only_if(keeps_naturals && is_natural(cx, use.left) && is_natural(cx, use.right), nat{});
}

Precise precise_set_operation(Context& cx, Op op, const infix_occ& use, TypeExpr known) {
  const TypeExpr shape = as_set_type(cx, known);
  if (!shape.is<infin_set>() || (op != Op::rem && op != Op::union_)) return std::nullopt;
  const auto* left = finite_set(cx, use.left, shape);
  if (!left) return std::nullopt;
  // A difference holds only members of its left operand, so the right one may be infinite. A union
  // is finite only if both operands are.
  if (op == Op::rem) return *left;
  if (const auto* right = finite_set(cx, use.right, shape))
    return fin_set{combine_types(cx, left->element, right->element)};
  return std::nullopt;
}

Precise precise_map_operation(Context& cx, Op op, const infix_occ& use, TypeExpr known) {
  const TypeExpr shape = as_map_type(cx, known);
  if (!shape.is<infin_map>() || op == Op::hash) return std::nullopt;
  const auto* left = finite_map(cx, use.left, shape);
  if (!left) return std::nullopt;
  // These two only leave out part of the left map, so its type stands. They return before the
  // right operand is looked at as a map.
  if (op == Op::rem || op == Op::div) return *left;
  if (const auto* right = finite_map(cx, use.right, shape))
    return fin_map{combine_types(cx, left->domain, right->domain), combine_types(cx, left->range, right->range)};
  return std::nullopt;
}

Precise precise_concatenation(Context& cx, const infix_occ& use, TypeExpr known) {
  const TypeExpr shape = as_list_type(cx, known);
  if (!shape.is<infin_list>()) return std::nullopt;
  const auto* left = finite_list(cx, use.left, shape);
  // The right operand is typed only once the left is known to be finite, since one infinite
  // operand already settles that nothing is shown.
  const auto* right = left ? finite_list(cx, use.right, shape) : nullptr;
  if (!right) return std::nullopt;
  return finite_list_of(combine_types(cx, left->element, right->element));
}

Precise precise_infix(Context& cx, const infix_occ& use, TypeExpr known) {
  const std::optional<Op> op = predefined_operator(cx, use.id);
  if (!op) return std::nullopt;
  // Concatenation goes first because its operands are lists, which none of the tests on the first
  // operand below covers.
  if (op == Op::caret) return precise_concatenation(cx, use, known);
  // The same operator may work on integers, sets or maps, and the first operand of the chosen
  // meaning tells which rule applies. Any other operand type, such as `Real`, shows nothing.
  const TypeExpr operand = first_operand_type(use.id);
  if (operand.is<int_>()) return precise_arithmetic(cx, *op, use);
  if (operand.is<infin_map>()) return precise_map_operation(cx, *op, use, known);
  return operand.is<infin_set>() ? precise_set_operation(cx, *op, use, known) : std::nullopt;
}

// elems, dom and rng
Precise precise_members(Context& cx, Op op, ValueExpr operand, TypeExpr known) {
  // The element type of the result fixes one part of the operand's type; the other part is `any`,
  // as the result says nothing of it. With an infinite set of `Int` known, `dom [1 +> true]` types
  // its operand as a map from `Int` to `any`, finds the domain `Nat` and gives a finite set of
  // `Nat`.
  const auto* set = as_set_type(cx, known).as<infin_set>();
  if (!set) return std::nullopt;
  if (op == Op::elems) {
    if (const auto* list = finite_list(cx, operand, infin_list{set->element})) return fin_set{list->element};
  } else if (op == Op::dom) {
    if (const auto* map = finite_map(cx, operand, infin_map{set->element, any{}})) return fin_set{map->domain};
  } else {
    if (const auto* map = finite_map(cx, operand, infin_map{any{}, set->element})) return fin_set{map->range};
  }
  return std::nullopt;
}

Precise precise_tail(Context& cx, ValueExpr operand, TypeExpr known) {
  const TypeExpr shape = as_list_type(cx, known);
  const auto* list = shape.is<infin_list>() ? finite_list(cx, operand, shape) : nullptr;
  return list ? Precise(finite_list_of(list->element)) : std::nullopt;
}

Precise precise_prefix(Context& cx, const prefix_occ& use, TypeExpr known) {
  const std::optional<Op> op = predefined_operator(cx, use.id);
  if (!op) return std::nullopt;
  const bool on_integers = first_operand_type(use.id).is<int_>();
  // With time enabled, `Time` does for reals what `Nat` does for integers: real literals and `abs`
  // of a real get it, and the conversions `int` and `real` carry the one over to the other.
  const bool timed = cx.options.time_enabled;
  switch (*op) {
    case Op::abs: return on_integers ? nat{} : only_if(timed, type_expr::time{});
    case Op::card:
    case Op::len: return nat{};
    // Indices are natural in any case; only whether the list is finite is open, so its elements
    // may be `any`.
    case Op::inds: return only_if(finite_list(cx, use.operand, infin_list{any{}}) != nullptr, fin_set{nat{}});
    case Op::elems:
    case Op::dom:
    case Op::rng: return precise_members(cx, *op, use.operand, known);
    case Op::tl: return precise_tail(cx, use.operand, known);
    case Op::plus: {
      const TypeExpr operand = precise_expr_type(cx, use.operand, int_{});
      // The operand's own type is passed on, which may say more than `Nat`.
      return only_if(on_integers && type_included(operand, nat{}), operand);
    }
    case Op::int_:
      return only_if(timed && type_included(precise_expr_type(cx, use.operand, type_expr::real{}), type_expr::time{}),
                     nat{});
    case Op::real: return only_if(timed && is_natural(cx, use.operand), type_expr::time{});
    default: return std::nullopt;
  }
}

// The type with which a value, variable or channel was declared.
Precise declared_type(ValueExpr expr) {
  // The type is given as declared, without comparing it with the known one. Other kinds of
  // expression give nothing, and so an application whose function is not such a use is not
  // narrowed either.
  return expr.match<Precise>(
      []<OneOf<val_occ, var_occ, pre_occ, input_occ> Use>(const Use& use) { return use.id->type; },
      [](const auto&) { return std::nullopt; });
}

// ---- The other expressions

struct PreciseType {
  Context& cx;
  ValueExpr expr;
  TypeExpr known;

  TypeExpr precise(ValueExpr part, TypeExpr type) const { return precise_expr_type(cx, part, type); }

  // A kind of expression gets here only if it has no overload of its own below, since a
  // non-template is preferred to this one.
  Precise operator()(const auto& /*other*/) const { return declared_type(expr); }

  Precise operator()(const literal_expr& e) const {
    if (e.literal.is<value_literal::int_>()) return nat{};
    if (e.literal.is<value_literal::text>()) return type_expr::text{};
    return only_if(e.literal.is<value_literal::real>() && cx.options.time_enabled, type_expr::time{});
  }

  Precise operator()(const product& e) const {
    const auto* shape = as_product_type(cx, known, e.components.length()).as<type_expr::product>();
    if (!shape) return std::nullopt;
    // The iterator moves on once for each component, so this relies on `map_list` going from front
    // to back and on the shape having as many components as the expression.
    auto type = shape->components.begin();
    return type_expr::product{map_list(e.components, [&](ValueExpr part) { return precise(part, *type++); })};
  }

  // No member lies below the lower bound, so that alone decides: `{2 .. n}` holds naturals even
  // where `n` is an `Int`.
  TypeExpr range_element(ValueExpr low) const { return is_natural(cx, low) ? TypeExpr(nat{}) : int_{}; }
  Precise operator()(const ranged_set& e) const { return fin_set{range_element(e.low)}; }
  Precise operator()(const ranged_list& e) const { return fin_list{range_element(e.low)}; }

  Precise operator()(const enum_set& e) const {
    const auto element = set_element(as_set_type(cx, known));
    if (!element) return std::nullopt;
    return fin_set{precise_common_type(cx, e.elements, *element)};
  }

  Precise operator()(const enum_list& e) const {
    const auto element = list_element(as_list_type(cx, known));
    if (!element) return std::nullopt;
    return finite_list_of(precise_common_type(cx, e.elements, *element));
  }

  Precise operator()(const enum_map& e) const {
    const auto map = map_parts(as_map_type(cx, known));
    if (!map) return std::nullopt;
    // Domain and range are bounded apart, so one pair with an `Int` key widens the domain but
    // leaves a range of `Nat` alone.
    return fin_map{precise_common_type(cx, e.pairs, map->domain, &ValueExprPair::domain),
                   precise_common_type(cx, e.pairs, map->range, &ValueExprPair::range)};
  }

  Precise operator()(const comp_set& e) const {
    const TypeExpr shape = as_set_type(cx, known);
    if (!set_element(shape)) return std::nullopt;
    // Only the element is narrowed. Nothing here shows a comprehension to be finite, so an
    // infinite set stays infinite.
    return map_component_types(shape, [&](TypeExpr element) { return precise(e.element, element); });
  }

  Precise operator()(const comp_list& e) const {
    const TypeExpr shape = as_list_type(cx, known);
    if (!list_element(shape)) return std::nullopt;
    const TypeExpr element = precise(e.element, *list_element(shape));
    // A list comprehension has at most one element for each of the list it runs over, so it is
    // finite if that list is, even where an infinite list is known. Only finiteness is asked of
    // that list, hence the `any`.
    if (shape.is<fin_list>() || precise(e.limitation.list, infin_list{any{}}).is<fin_list, type_expr::text>())
      return finite_list_of(element);
    return infin_list{element};
  }

  Precise operator()(const comp_map& e) const {
    const TypeExpr shape = as_map_type(cx, known);
    const auto map = map_parts(shape);
    if (!map) return std::nullopt;
    const TypeExpr domain = precise(e.pair.domain, map->domain);
    const TypeExpr range = precise(e.pair.range, map->range);
    if (shape.is<fin_map>()) return fin_map{domain, range};
    return infin_map{domain, range};
  }

  Precise operator()(const application& e) const {
    const Precise function = declared_type(e.function);
    if (!function) return std::nullopt;
    // The arguments play no part: with `f : Int -> Nat`, any `f(x)` is a `Nat`.
    return applied_result_type(cx, *function, e.groups.length());
  }

  Precise operator()(const if_expr& e) const {
    if (!e.else_) return type_expr::unit{};
    TypeExpr rest = precise(e.else_->value, known);
    // Without this test, no `elsif` branches would give `known` as their common type and undo the
    // narrowing: `if b then 1 else 2 end` would be `Int` instead of `Nat`.
    if (!e.elsifs.empty())
      rest = combine_types(cx, precise_common_type(cx, e.elsifs, known, &ElsifBranch::value), rest);
    return combine_types(cx, precise(e.then, known), rest);
  }

  Precise operator()(const stmt_infix& e) const {
    if (e.combinator != Combinator::sequence) return std::nullopt;
    // The value of a sequence is that of its right side, so the left is not looked at.
    return precise(e.right, known);
  }

  Precise operator()(const case_expr& e) const {
    return precise_common_type(cx, e.branches, known, &CaseBranch::value);
  }
  Precise operator()(const disamb& e) const { return e.type; }
  Precise operator()(const bracket& e) const { return precise(e.value, known); }
  Precise operator()(const let_expr& e) const { return precise(e.body, known); }
  Precise operator()(const infix_occ& e) const { return precise_infix(cx, e, known); }
  Precise operator()(const prefix_occ& e) const { return precise_prefix(cx, e, known); }
};

}  // namespace

// Brackets around the known type are taken off first, so the rules see its real shape, and a
// fallback returns it without them.
TypeExpr precise_expr_type(Context& cx, ValueExpr expr, TypeExpr known) {
  while (const auto* bracketed = known.as<type_expr::bracket>()) known = bracketed->type;
  return expr.match(PreciseType{cx, expr, known}).value_or(known);
}

}  // namespace vek
