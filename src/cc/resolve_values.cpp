/*
 * Turns a checked value expression into the form in which names and operators point at the entries
 * they mean. Control enters at cc_resolve_value_expr, which hands the expression to resolve_form;
 * that picks a rule by the kind of expression, and the rules come back through resolve for their
 * parts, so the recursion follows the tree. An expected type travels downwards and settles
 * overloaded names, while operators also consult the types of their operands. Rules that bind
 * names hold scope objects on the stack, so parts that use those names must be resolved while
 * these objects live. When no rule fits, no_rule_applicable is called and control does not come
 * back from it.
 */
#include "cc/resolve_values.h"

#include <algorithm>
#include <array>

#include "ast/generic.h"
#include "cc/names_around.h"
#include "cc/overloads.h"
#include "cc/resolve_class.h"
#include "cc/resolve_parts.h"
#include "cc/resolve_types.h"
#include "env/object_lookup.h"
#include "env/type_variables.h"
#include "env/value_checks.h"
#include "types/relation.h"
#include "types/shapes.h"
#include "values/bindings.h"
#include "values/expectations.h"
#include "values/expressions.h"
#include "values/kept_results.h"
#include "values/passes.h"

namespace vek {

using namespace value_expr;
using type_expr::bool_, type_expr::unit;

namespace {

// Recursion goes through the public entry and not straight to resolve_form, so that nested parts
// get their own KeepResults as well.
ValueExpr resolve(Context& cx, ValueExpr expr, TypeExpr expected) { return cc_resolve_value_expr(cx, expr, expected); }

// ---- Names

// A sole candidate is taken whatever its type.
ValueId select_meaning(Context& cx, ValueIds candidates, TypeExpr wanted) {
  if (candidates.is_singleton()) return candidates.front();
  const ValueId meaning = select_value_id_by_type(cx, candidates, wanted);
  // Reached only with no candidates or with several: either way a null id means that none was
  // selected for the wanted type.
  if (!meaning) no_rule_applicable();
  return meaning;
}

// A variable wins over the values of its name.
ValueExpr resolve_name(Context& cx, const named_val& named, TypeExpr expected) {
  const NameMeaning meaning = cc_lookup_name(cx, named.pos, named.name);
  // The expected type plays no part for a variable; it is used only below, where a name may stand
  // for several values.
  if (meaning.variable)
    return var_occ{named.pos, meaning.variable, occurrence_qualifier(cx, named.name, meaning.variable)};
  return cc_resolve_value_name(cx, named, meaning.values, expected);
}

// For places where the syntax demands a variable, as on the left of an assignment or in a
// pre-name. Callers use the result without testing it, so a failed lookup must not get past this
// point.
VariableId expect_variable(Context& cx, Name name) {
  const VariableId variable = lookup_variable_name(cx, name);
  if (!variable) no_rule_applicable();
  return variable;
}

// The counterpart of expect_variable for input and output. The id returned is not null, which lets
// resolve_output read the type of the channel at once.
ChannelId expect_channel(Context& cx, Name name) {
  const ChannelId channel = lookup_channel_name(cx, name);
  if (!channel) no_rule_applicable();
  return channel;
}

// The right side is resolved against the type of the variable, not against what the context
// expects. If `v` is an Int and `c` is overloaded as Int and Bool, `v := c` therefore takes the
// Int meaning of `c`.
ValueExpr resolve_assignment(Context& cx, const assignment& assigned) {
  const VariableId variable = expect_variable(cx, assigned.name);
  return ass_occ{assigned.pos, variable, occurrence_qualifier(cx, assigned.name, variable),
                 resolve(cx, assigned.value, variable->type)};
}

ValueExpr resolve_output(Context& cx, const output& sent) {
  const ChannelId channel = expect_channel(cx, sent.name);
  // As with an assignment, the target gives the expected type: the value sent is resolved against
  // the type of the channel.
  return output_occ{sent.pos, channel, occurrence_qualifier(cx, sent.name, channel),
                    resolve(cx, sent.value, channel->type)};
}

// O.initialise, where O may be an element or a slice of an array.
ValueExpr resolve_initialise(Context& cx, const initialise& init) {
  if (!init.qualification) return init;
  const FoundObject object = resolve_object_expr(cx, *init.qualification);
  if (!object) no_rule_applicable();
  // The object itself goes last, after those around it, because the names of the qualifier are
  // matched from the inside out. For `O.P`, P has to be met first and O after it.
  const ObjectChain chain = concat(enclosing_objects(object.id), ObjectChain{object.id});
  return initialise{init.pos, cc_resolve_object_expr(cx, *init.qualification, chain)};
}

// ---- Operators

// The operand types of a meaning of an operator, taken in function shape: one, or the two of a product.
std::optional<TypeExpr> operator_parameter(Context& cx, TypeExpr meaning) {
  const TypeExpr parameter = applicable_param_result(cx, meaning).parameter;
  // A meaning without function shape is reported as an empty optional and not as a failure, so
  // that callers can pass over it and try the other meanings.
  if (parameter.is<type_expr::none>()) return std::nullopt;
  return parameter;
}

// Empty both for a meaning that takes nothing and for one whose parameter is no product of two.
// `Int >< Int -> Int` gives the list Int, Int, while `Int -> Int` gives nothing. Callers rely on
// there being two components when they take the front and then the front of the tail.
std::optional<List<TypeExpr>> operand_pair(Context& cx, TypeExpr meaning) {
  const auto parameter = operator_parameter(cx, meaning);
  const auto* pair = parameter ? as_product_type(cx, *parameter, 2).as<type_expr::product>() : nullptr;
  if (!pair) return std::nullopt;
  return pair->components;
}

// The operand types of the meaning that gives the expected type, narrowed by the operands where that leaves several;
// and that meaning's type.
template <class Shape, class Operands>
auto operand_types(Context& cx, const Results& meanings, Shape shape, Operands operands) {
  // With a single meaning the operands are not typed here at all: `operands` is a callback and is
  // left uncalled. If the shape does not fit that meaning, control falls through to the general
  // selection.
  if (meanings.size() == 1)
    if (auto types = shape(meanings.front().type)) return std::pair(*types, meanings.front().type);
  // The operands are typed here, and the meanings that accept them are kept. Where several remain
  // the first one wins, so the order of `meanings` matters.
  const Results fitting = select_results_by_arg_results(cx, meanings, operands());
  if (fitting.empty()) no_rule_applicable();
  const auto types = shape(fitting.front().type);
  if (!types) no_rule_applicable();
  return std::pair(*types, fitting.front().type);
}

// The type by which an operator is sought once its operand types are known. For two Int operands
// and an expected Int it is a partial function from `Int >< Int` to Int.
TypeExpr partial_function(TypeExpr parameter, TypeExpr result) {
  return type_expr::fun{parameter, FunctionArrow::partial, plain_result(result)};
}

// The first candidate that is a function from the operands to the expected type. A map or list has no function type,
// so it is the candidate of the meaning chosen for the operands: `card : T -m-> Int` in `card t`. The type of the
// operands is built only where there is a choice.
template <class OperandType>
ValueId operator_meaning(Context& cx, ValueIds candidates, OperandType operands, TypeExpr expected, TypeExpr chosen) {
  if (candidates.is_singleton()) return candidates.front();
  if (const ValueId meaning = select_value_id_by_type(cx, candidates, partial_function(operands(), expected)))
    return meaning;
  // The search by function type found nothing, so the type of the meaning picked earlier is looked
  // for as it stands. This is the path for maps and lists.
  return select_meaning(cx, candidates, chosen);
}

// Of the meanings that give the expected type, those that take a pair: `+` and `-` are prefix operators too. The
// operands, which would not fit the others, need then not be typed again, and a long sum takes linear time.
Results infix_meanings(Context& cx, const ValueIds& candidates, TypeExpr expected) {
  Results meanings = select_results_by_result_type(cx, value_ids_to_results(candidates), expected, 1);
  Results taking_pairs;
  for (const Result& meaning : meanings)
    if (operand_pair(cx, meaning.type)) taking_pairs.push_back(meaning);
  // If no meaning takes a pair, the unfiltered list goes back, which leaves it to operand_types to
  // decide or to fail. With `Int >< Int -> Int` and `Int -> Int` both giving the expected Int,
  // only the first is kept, and operand_types then has a single meaning to deal with.
  return taking_pairs.empty() ? meanings : taking_pairs;
}

// Works in three steps: find the meanings that can give the expected type, take the operand types
// from one of them and resolve both sides against these, then find the entry for that choice. The
// callbacks passed along put off the typing of operands and the selection until the callee asks
// for them.
ValueExpr resolve_infix(Context& cx, const val_infix& infix, TypeExpr expected) {
  const ValueIds candidates = cc_lookup_operator(
      cx, infix.pos, infix.op, [&] { return kept_tuple_sorts(cx, std::array{infix.left, infix.right}); });
  const Results meanings = cc_operator_meanings(cx, infix.op, true, candidates, expected,
                                                [&] { return infix_meanings(cx, candidates, expected); });
  const auto [operands, chosen] = operand_types(
      cx, meanings, [&](TypeExpr meaning) { return operand_pair(cx, meaning); },
      [&] { return tuple_results(std::array{kept_or_checked(cx, infix.left), kept_or_checked(cx, infix.right)}); });
  const ValueExpr left = resolve(cx, infix.left, operands.front());
  const ValueExpr right = resolve(cx, infix.right, operands.tail().front());
  // So far only the type of the meaning is known, in `chosen`. This step finds the entry that goes
  // with it, searching with the product of the same operand types against which the sides were
  // resolved.
  const ValueId meaning = cc_operator_meaning(cx, infix.op, true, candidates, expected, chosen, [&] {
    return operator_meaning(cx, candidates, [&] { return TypeExpr(type_expr::product{operands}); }, expected, chosen);
  });
  return infix_occ{infix.pos, left, meaning, std::nullopt, right};
}

// Follows the same steps as resolve_infix, but with one operand type in place of a pair, and with
// the operator looked up as an ordinary value name.
ValueExpr resolve_prefix(Context& cx, const val_prefix& prefix, TypeExpr expected) {
  const ValueIds candidates = cc_lookup_value_name(cx, prefix.pos, name::name{prefix.pos, prefix.op});
  const Results meanings = cc_operator_meanings(cx, prefix.op, false, candidates, expected, [&] {
    return select_results_by_result_type(cx, value_ids_to_results(candidates), expected, 1);
  });
  // Meanings that take a pair are not dropped here, since the operand of a prefix operator may
  // itself be a product. If `Int -> Int` and `Int >< Int -> Int` both remain, the types of the
  // operand decide.
  const auto [operand, chosen] = operand_types(
      cx, meanings, [&](TypeExpr meaning) { return operator_parameter(cx, meaning); },
      [&] { return kept_or_checked(cx, prefix.operand); });
  const ValueExpr resolved = resolve(cx, prefix.operand, operand);
  const ValueId meaning = cc_operator_meaning(cx, prefix.op, false, candidates, expected, chosen, [&] {
    return operator_meaning(cx, candidates, [&] { return operand; }, expected, chosen);
  });
  return prefix_occ{prefix.pos, meaning, std::nullopt, resolved};
}

// ---- Comparisons

// Both sides of `a is b` are resolved against one type: that of a side that has only one, or else what the first pair
// of alternatives that can be compared have in common.
TypeExpr equivalence_type(Context& cx, const equivalence& equivalent) {
  const Results lefts = kept_or_checked(cx, equivalent.left);
  // Returning here spares the typing of the right side, which is needed only when the left has
  // several alternatives or none.
  if (lefts.size() == 1) return lefts.front().type;
  const Results rights = kept_or_checked(cx, equivalent.right);
  if (rights.size() == 1) return rights.front().type;
  // The same variable stands for both sides, so a pair of alternatives matches only if one type
  // can serve for both. With Int or Bool on the left and Bool or Text on the right, the pair Bool,
  // Bool matches and the result is Bool.
  const TypeExpr side = type_variable(TypeVariable::equivalence);
  const auto common = lub_result_with_results(cx, plain_result(type_expr::product{{side, side}}),
                                              tuple_results(std::array{lefts, rights}));
  const auto* pair = common ? common->type.as<type_expr::product>() : nullptr;
  if (!pair) no_rule_applicable();
  // Either component would do, as both stand for the one type variable.
  return pair->components.front();
}

ValueExpr resolve_equivalence(Context& cx, const equivalence& equivalent) {
  const OptPreCondition pre = cc_resolve_pre_condition(cx, equivalent.pre);
  // The common type must be settled before either side is resolved; otherwise an overloaded name
  // on the left could be given a meaning that the right side does not share.
  const TypeExpr common = equivalence_type(cx, equivalent);
  return equivalence{equivalent.pos, resolve(cx, equivalent.left, common), resolve(cx, equivalent.right, common), pre};
}

ValueExpr resolve_post(Context& cx, const post& condition) {
  // Resolved before the scope below is opened, so the pre-condition does not see the name given to
  // the result.
  const OptPreCondition pre = cc_resolve_pre_condition(cx, condition.pre);
  // The type comes from the value itself, not from the context. It serves twice: to resolve the
  // value and to bind the result name in the post-condition.
  const TypeExpr type = first_alternative(cx, condition.value);
  const ValueExpr value = resolve(cx, condition.value, type);
  // Both guards last until the function returns, and the post-condition is resolved under them.
  // The value above must stay outside, since the result name is not bound there.
  const DifferentBindings naming(cx);
  const LocalScope scope(cx);
  if (condition.post.naming) define_binding(cx, condition.post.naming->binding, type);
  const PostCondition resolved{condition.post.pos, condition.post.naming,
                               resolve(cx, condition.post.condition, bool_{})};
  return post{condition.pos, value, resolved, pre};
}

// ---- Scopes

// The resolution of typings changes only their types.
bool same_typings(List<Typing> resolved, List<Typing> written) {
  // Only the types are compared, pair by pair, and lists of different length count as different.
  return std::ranges::equal(resolved, written,
                            [](Typing one, Typing other) { return typing_type(one) == typing_type(other); });
}

// x : T :- p, whose names are bound until the end of the block, as checking binds them unless T changes.
class SetLimitationScope {
 public:
  // The typings are resolved before the scope opens, so the types in them do not see the names
  // that they introduce.
  SetLimitationScope(Context& cx, const SetLimitation& limitation)
      : typings_(cc_resolve_typings(cx, limitation.typings)), scope_(cx) {
    // The marker is set only if some type changed. If `x : T` comes back with an equal type, x is
    // bound just as it was in checking and there are no different bindings to announce.
    if (!same_typings(typings_, limitation.typings)) different_.emplace(cx);
    define_typings(cx, typings_);
    // Comes after define_typings because the restriction uses the bound names: in `x : Int :- x >
    // 0` the x of the condition must be found in this scope.
    resolved = {limitation.pos, typings_, cc_resolve_restriction(cx, limitation.restriction)};
  }

  // Complete once the constructor returns. Callers read it while the object is alive and resolve
  // the rest of their expression in the same period.
  SetLimitation resolved;

 private:
  // The order of these members matters: they are initialised as declared, so typings_ has to stand
  // before scope_.
  List<Typing> typings_;
  LocalScope scope_;
  std::optional<DifferentBindings> different_;
};

// x in l :- p. The list does not see x.
class ListLimitationScope {
 public:
  // The initialisers run in the order of the members: first the type of the list, then the list
  // resolved against it, and only then the marker and the scope. This is what keeps x out of its
  // own list.
  ListLimitationScope(Context& cx, const ListLimitation& limitation)
      : list_type_(first_alternative(cx, limitation.list)),
        list_(resolve(cx, limitation.list, list_type_)),
        different_(cx),
        scope_(cx) {
    // The name gets the type of the elements, not that of the list: for `x in l` with l an Int
    // list, x is an Int. Unlike SetLimitationScope, this class announces different bindings
    // without a comparison.
    define_binding(cx, limitation.binding, expect_list_type(cx, limitation.pos, list_type_));
    resolved = {limitation.pos, limitation.binding, list_, cc_resolve_restriction(cx, limitation.restriction)};
  }

  ListLimitation resolved;

 private:
  // list_ is computed from list_type_, and both must come before scope_, so these members cannot
  // be reordered freely.
  TypeExpr list_type_;
  ValueExpr list_;
  DifferentBindings different_;
  LocalScope scope_;
};

ValueExpr resolve_quantified(Context& cx, const quantified& quantified_expr) {
  // The typings and the restriction are put together as a SetLimitation, so that quantifiers share
  // the scope rules of comprehensions. The result is then read back from the resolved parts.
  const SetLimitationScope scope(cx, {quantified_expr.pos, quantified_expr.typings, quantified_expr.restriction});
  return quantified{quantified_expr.pos, quantified_expr.quantifier, scope.resolved.typings,
                    scope.resolved.restriction};
}

ValueExpr resolve_lambda(Context& cx, const function& lambda, TypeExpr expected) {
  const LambdaParameter parameter = lambda.parameter.match<LambdaParameter>(
      [&](const lambda_parameter::l_typing& typings) {
        return lambda_parameter::l_typing{typings.pos, cc_resolve_typings(cx, typings.typings)};
      },
      [&](const lambda_parameter::s_typing& typing) {
        return lambda_parameter::s_typing{typing.pos, cc_resolve_typing(cx, typing.typing)};
      });
  // The body is given the resolved parameter, so the parameter must be finished first.
  return function{lambda.pos, parameter, cc_resolve_lambda_body(cx, parameter, lambda.body, expected)};
}

// The declarations get entries of their own, in a level of their own.
ValueExpr resolve_local(Context& cx, const local_expr& local, TypeExpr expected) {
  const DifferentBindings entries(cx);
  const EnvLevel level(cx);
  const Class declarations = class_::basic{local.decls};
  // Checking comes first because it is what makes the entries in the new level; the class and then
  // the body are resolved against these.
  check_class(cx, declarations);
  cc_resolve_class(cx, declarations);
  const ValueExpr body = resolve(cx, local.body, expected);
  // The scope node is read while `level` is still open, so it is that of the local declarations.
  // Locals are destroyed only after the return value has been built.
  return env_local{local.pos, local.decls, cx.scope.node, body};
}

ValueExpr resolve_if(Context& cx, const if_expr& conditional, TypeExpr expected) {
  const ValueExpr condition = resolve(cx, conditional.condition, bool_{});
  const ValueExpr then = resolve(cx, conditional.then, expected);
  const List<ElsifBranch> elsifs = cc_resolve_elsif_branches(cx, conditional.elsifs, expected);
  // A copy, so that the other fields of the branch are kept and only its value is replaced. All
  // branches are resolved against the same expected type.
  OptElseBranch otherwise = conditional.else_;
  if (otherwise) otherwise->value = resolve(cx, otherwise->value, expected);
  return if_expr{conditional.pos, condition, then, elsifs, otherwise};
}

ValueExpr resolve_case(Context& cx, const case_expr& selection, TypeExpr expected) {
  // Nothing outside says what type the selector has, so its first alternative is taken. The
  // branches are given the same type, which keeps their patterns in step with the selector.
  const TypeExpr type = first_alternative(cx, selection.selector);
  const ValueExpr selector = resolve(cx, selection.selector, type);
  return case_expr{selection.pos, selector, cc_resolve_case_branches(cx, selection.branches, type, expected)};
}

// ---- Collections

ValueExpr resolve_product(Context& cx, const product& tuple, TypeExpr expected) {
  // With no components there is nothing to resolve, and the expected type is not consulted.
  if (tuple.components.empty()) return tuple;
  return product{tuple.pos, cc_resolve_components(cx, tuple.components, expected)};
}

// The pointer is null when the expected type has no element type of the wanted kind, for example
// when a set is written where the type is no set.
TypeExpr element_type(const TypeExpr* element) {
  if (!element) no_rule_applicable();
  return *element;
}

ValueExpr resolve_enum_set(Context& cx, const enum_set& set, TypeExpr expected) {
  // Must come before the element type is asked for: an empty set has no use for one, and the
  // request could fail.
  if (set.elements.empty()) return set;
  const TypeExpr element = element_type(set_element(as_set_type(cx, expected)));
  return enum_set{set.pos, cc_resolve_value_exprs(cx, set.elements, element)};
}

ValueExpr resolve_enum_list(Context& cx, const enum_list& list, TypeExpr expected) {
  if (list.elements.empty()) return list;
  // The elements share this one type. With a list of Real expected, each element is resolved
  // against Real.
  const TypeExpr element = element_type(list_element(as_list_type(cx, expected)));
  return enum_list{list.pos, cc_resolve_value_exprs(cx, list.elements, element)};
}

ValueExpr resolve_enum_map(Context& cx, const enum_map& map, TypeExpr expected) {
  if (map.pairs.empty()) return map;
  return enum_map{map.pos, cc_resolve_maplets(cx, map.pairs, expect_map_type(cx, map.pos, expected))};
}

ValueExpr resolve_comp_set(Context& cx, const comp_set& set, TypeExpr expected) {
  // Has to be a named local that outlives the element. In `{ x + 1 | x : Int :- x > 0 }` the
  // constructor binds x and resolves the restriction, and `x + 1` is then resolved while x is
  // still bound.
  const SetLimitationScope scope(cx, set.limitation);
  return comp_set{set.pos, resolve(cx, set.element, expect_set_type(cx, set.pos, expected)), scope.resolved};
}

ValueExpr resolve_comp_map(Context& cx, const comp_map& map, TypeExpr expected) {
  const SetLimitationScope scope(cx, map.limitation);
  return comp_map{map.pos, cc_resolve_maplet(cx, map.pair, expect_map_type(cx, map.pos, expected)), scope.resolved};
}

ValueExpr resolve_comp_list(Context& cx, const comp_list& list, TypeExpr expected) {
  // The list and its restriction are resolved in this constructor, hence before the element,
  // although the element is written first.
  const ListLimitationScope scope(cx, list.limitation);
  return comp_list{list.pos, resolve(cx, list.element, expect_list_type(cx, list.pos, expected)), scope.resolved};
}

ValueExpr resolve_comprehended(Context& cx, const comprehended& combined, TypeExpr expected) {
  const SetLimitationScope scope(cx, combined.limitation);
  // The value is resolved against the whole expected type, not an element of it, because the
  // combinator joins values and builds no collection.
  return comprehended{combined.pos, combined.combinator, resolve(cx, combined.value, expected), scope.resolved};
}

ValueExpr resolve_for(Context& cx, const for_expr& loop) {
  const ListLimitationScope scope(cx, loop.limitation);
  // The body is run for its effect, so it is resolved against Unit whatever the context expects.
  return for_expr{loop.pos, scope.resolved, resolve(cx, loop.body, unit{})};
}

// ---- Statements

ValueExpr resolve_stmt_infix(Context& cx, const stmt_infix& infix, TypeExpr expected) {
  // Either side of a choice may supply the result, so both get the expected type. With any other
  // combinator the left side is resolved against Unit: where Int is expected, a choice gives Int
  // to both sides, and the others give Unit to the left and Int to the right.
  const bool is_choice = infix.combinator == Combinator::ext_choice || infix.combinator == Combinator::int_choice;
  const ValueExpr left = resolve(cx, infix.left, is_choice ? expected : TypeExpr(unit{}));
  return stmt_infix{infix.pos, left, infix.combinator, resolve(cx, infix.right, expected)};
}

// The rules form one match over the kinds of expression. The first alternative passes through
// literals, forms without parts to resolve here and occurrences resolved earlier, so these come
// back as the same expression.
ValueExpr resolve_form(Context& cx, ValueExpr expr, TypeExpr expected) {
  return expr.match<ValueExpr>(
      [&](const OneOf<literal_expr, chaos, skip, stop, swap, class_scope_expr, implementation_relation,
                      implementation_expr, val_occ, var_occ, pre_occ, infix_occ, prefix_occ, ass_occ, input_occ,
                      output_occ, env_local> auto&) { return expr; },
      [&](const named_val& named) { return resolve_name(cx, named, expected); },
      [&](const pre_name& named) {
        const VariableId variable = expect_variable(cx, named.name);
        return pre_occ{named.pos, variable, occurrence_qualifier(cx, named.name, variable)};
      },
      [&](const product& tuple) { return resolve_product(cx, tuple, expected); },
      [&](const ranged_set& set) {
        return ranged_set{set.pos, resolve(cx, set.low, type_expr::int_{}), resolve(cx, set.high, type_expr::int_{})};
      },
      [&](const enum_set& set) { return resolve_enum_set(cx, set, expected); },
      [&](const comp_set& set) { return resolve_comp_set(cx, set, expected); },
      [&](const ranged_list& list) {
        return ranged_list{list.pos, resolve(cx, list.low, type_expr::int_{}),
                           resolve(cx, list.high, type_expr::int_{})};
      },
      [&](const enum_list& list) { return resolve_enum_list(cx, list, expected); },
      [&](const comp_list& list) { return resolve_comp_list(cx, list, expected); },
      [&](const enum_map& map) { return resolve_enum_map(cx, map, expected); },
      [&](const comp_map& map) { return resolve_comp_map(cx, map, expected); },
      [&](const function& lambda) { return resolve_lambda(cx, lambda, expected); },
      [&](const application& applied) { return cc_resolve_application(cx, applied, expected); },
      [&](const quantified& quantified_expr) { return resolve_quantified(cx, quantified_expr); },
      [&](const equivalence& equivalent) { return resolve_equivalence(cx, equivalent); },
      [&](const post& condition) { return resolve_post(cx, condition); },
      [&](const disamb& typed) {
        return disamb{typed.pos, resolve(cx, typed.value, expected), cc_resolve_type_expr(cx, typed.type)};
      },
      [&](const bracket& inner) { return bracket{inner.pos, resolve(cx, inner.value, expected)}; },
      [&](const ax_infix& infix) {
        // Both sides are conditions, so Bool is passed down in place of the expected type.
        return ax_infix{infix.pos, resolve(cx, infix.left, bool_{}), infix.connective,
                        resolve(cx, infix.right, bool_{})};
      },
      [&](const val_infix& infix) { return resolve_infix(cx, infix, expected); },
      [&](const stmt_infix& infix) { return resolve_stmt_infix(cx, infix, expected); },
      [&](const always& always_expr) { return resolve(cx, always_expr.value, bool_{}); },
      [&](const ax_prefix& prefix) {
        return ax_prefix{prefix.pos, prefix.connective, resolve(cx, prefix.operand, bool_{})};
      },
      [&](const val_prefix& prefix) { return resolve_prefix(cx, prefix, expected); },
      [&](const comprehended& combined) { return resolve_comprehended(cx, combined, expected); },
      [&](const initialise& init) { return resolve_initialise(cx, init); },
      [&](const assignment& assigned) { return resolve_assignment(cx, assigned); },
      [&](const input& received) {
        const ChannelId channel = expect_channel(cx, received.name);
        return input_occ{received.pos, channel, occurrence_qualifier(cx, received.name, channel)};
      },
      [&](const output& sent) { return resolve_output(cx, sent); },
      [&](const local_expr& local) { return resolve_local(cx, local, expected); },
      [&](const let_expr& let) { return cc_resolve_let_expr(cx, let, expected); },
      [&](const if_expr& conditional) { return resolve_if(cx, conditional, expected); },
      [&](const case_expr& selection) { return resolve_case(cx, selection, expected); },
      [&](const while_expr& loop) {
        return while_expr{loop.pos, resolve(cx, loop.condition, bool_{}), resolve(cx, loop.body, unit{})};
      },
      [&](const until_expr& loop) {
        // Braced initialisers are evaluated from left to right, so the body is resolved before the
        // condition, in the order of the fields.
        return until_expr{loop.pos, resolve(cx, loop.body, unit{}), resolve(cx, loop.condition, bool_{})};
      },
      [&](const for_expr& loop) { return resolve_for(cx, loop); },
      [&](const OneOf<no_val, cc_expr> auto&) -> ValueExpr { no_rule_applicable(); });
}

}  // namespace

// The part of name resolution that follows lookup: the caller supplies the candidates, and the
// expected type decides if there is more than one.
ValueExpr cc_resolve_value_name(Context& cx, const named_val& named, ValueIds candidates, TypeExpr expected) {
  const ValueId value = select_meaning(cx, candidates, expected);
  return val_occ{named.pos, value, occurrence_qualifier(cx, named.name, value)};
}

ValueExpr cc_resolve_value_expr(Context& cx, ValueExpr expr, TypeExpr expected) {
  // Lives for the whole of resolve_form, including the nested calls that come back here, and so
  // covers the kept results that the operator and equivalence rules ask for.
  const KeepResults keep(cx);
  return resolve_form(cx, expr, expected);
}

}  // namespace vek
