/*
 * Compares an implemented entity with its counterpart and builds what is left to prove where they
 * differ; where the comparison settles the matter, the result is no_val. The implemented side is
 * put through `fit` before it is compared or written into a condition. Abbreviated types,
 * variables and channels must have the same values as their counterparts, whereas a value's
 * counterpart may have a narrower type and an object's a wider index type. A changed type and a
 * changed definition or initial value become separate labelled parts, joined by a conjunction.
 */
#include "cc/entity_conditions.h"

#include "cc/equality.h"
#include "cc/expr_builders.h"
#include "cc/inclusion.h"
#include "cc/membership.h"
#include "cc/overloads.h"
#include "cc/simplify.h"
#include "values/accessors.h"

namespace vek {

using namespace value_expr;
using namespace value_definition;

namespace {

// {x_ | x_ : type}
ValueExpr type_value_set(Pos pos, TypeExpr type) {
  // The set is built in resolved form: its head refers to this new entry directly, and the typing
  // binds the same name x_.
  const ValueId x = new_value_id(pos, intern_text("x_"), type);
  return comp_set{pos, val_occ{pos, x}, {pos, {name_typing(pos, x->name, type)}, std::nullopt}};
}

// That the counterpart's type has just the values of the implemented one.
ValueExpr same_values_part(EntityConditions& at, Pos where, std::string_view label, TypeExpr implemented,
                           TypeExpr counterpart) {
  // The comparison of types comes first, so a set equation is written only if it fails. Int
  // implemented by Nat gives {x_ | x_ : Nat} = {x_ | x_ : Int}, with the counterpart on the left.
  const TypeExpr wanted = at.fitted_type(implemented, [&](TypeExpr type) { return imp_fit_type_expr(type, at.fit); });
  if (at.same_fitted_type(wanted, counterpart,
                          [&](TypeExpr fitted, TypeExpr offered) { return same_type(fitted, offered, at.fit); }))
    return no_val{};
  return labelled_part(where, label,
                       val_infix{at.pos, type_value_set(at.pos, counterpart), Op::eq, type_value_set(at.pos, wanted)});
}

// Channels share the label of variables.
template <OneOf<VariableId, ChannelId> Id>
ValueExpr stored_type_part(EntityConditions& at, Id implemented, Id counterpart) {
  // Asks for equal types, not inclusion: a narrower counterpart could not hold each value that may
  // be assigned, and a wider one could hold values that the implemented type excludes.
  return same_values_part(at, counterpart->position, "IC: type of variable changed", implemented->type,
                          counterpart->type);
}

// An entity's position is printed once, with its first part.
std::optional<Pos> position_unless(bool shown_already, Pos pos) {
  return shown_already ? std::nullopt : std::optional(pos);
}

ValueExpr binding_as_expr(Binding binding) {
  // Keeps the nesting of the binding, so (x, (y, z)) becomes a product whose second component is
  // again a product.
  return binding.match<ValueExpr>(
      [](const binding::single& one) { return name_expr(one.pos, one.id); },
      [](const binding::product& many) { return product{many.pos, map_list(many.bindings, binding_as_expr)}; });
}

// A function applied to the parameters of a definition, and the typings that bind them.
struct FormalCall {
  List<Typing> typings;
  ValueExpr call;
};

FormalCall formal_call(Context& cx, Pos pos, ValueId function, TypeExpr type, List<FormalFunctionParameter> groups) {
  const List<Typing> typings = map_list(groups, [&](const FormalFunctionParameter& group) -> Typing {
    // Each group takes one arrow off the type, and the captured `type` carries the rest to the
    // next group, so the groups must be visited in order. For f(x)(y, z) of type A -> B >< C -> D,
    // x gets A and (y, z) gets B >< C.
    const auto [parameter, result] = applicable_param_result(cx, type);
    type = result;
    return typing::single{group.pos, group_binding(group), parameter};
  });
  // The arguments are the definition's own parameter names, so the call and the body speak of the
  // same bound variables.
  const auto arguments = map_list(groups, [](const FormalFunctionParameter& group) {
    return ActualFunctionParameter{group.pos, map_list(group.bindings, binding_as_expr)};
  });
  return {typings, apply_value_id(pos, function, arguments)};
}

// The claim that `value`, of this type, meets the definition.
ValueExpr meets_definition(Context& cx, Pos pos, ValueId value, TypeExpr type, ValueDefinition definition) {
  // Expects a definition and a type that are already fitted, while `value` is the counterpart. No
  // definition claims nothing, and an implicit value's condition is used as it stands.
  return definition.match<ValueExpr>(
      [](no_def) { return no_val{}; },
      [&](const expl_val& def) { return val_infix{pos, val_occ{pos, value}, Op::eq, def.value}; },
      [](const impl_val& def) { return def.condition; },
      [&](const expl_fun& def) {
        const auto [typings, call] = formal_call(cx, pos, value, type, def.groups);
        // The precondition goes into the equivalence itself, so the call need equal the body only
        // where it holds.
        return quantified_expr(pos, Quantifier::all, typings, equivalence{pos, call, def.body, def.pre});
      },
      [&](const impl_fun& def) {
        const auto [typings, call] = formal_call(cx, pos, value, type, def.groups);
        return quantified_expr(pos, Quantifier::all, typings, post{pos, call, def.post, def.pre});
      });
}

// Resolution stores `x : T = e` as `e : T`.
ValueDefinition without_declared_type(ValueDefinition definition) {
  // Takes off one outer type only, and only from an explicit value; other definitions pass
  // unchanged. The declared type is compared separately, in the type part.
  const auto* def = definition.as<expl_val>();
  const auto* typed = def ? def->value.as<disamb>() : nullptr;
  return typed ? expl_val{typed->value} : definition;
}

// always (initialise ; variable := value is initialise)
ValueExpr initialised_to(Pos pos, VariableId variable, ValueExpr value) {
  // The same expression stands on both sides: if assigning the value right after initialisation
  // changes nothing, the variable already held it.
  const ValueExpr start = initialise{pos, std::nullopt};
  const ValueExpr assigned = stmt_infix{pos, start, Combinator::sequence, ass_occ{pos, variable, std::nullopt, value}};
  return always{pos, equivalence{pos, assigned, start, std::nullopt}};
}

}  // namespace

ValueExpr EntityConditions::operator()(TypeId implemented, TypeId counterpart) {
  const std::optional<TypeExpr> type = abbreviated_type(implemented);
  // A type that is no abbreviation has no type expression to compare here, so it asks nothing.
  if (!type) return no_val{};
  return same_values_part(*this, counterpart->position, "IC: type definition changed", *type,
                          type_expr::defined{counterpart});
}

ValueExpr EntityConditions::operator()(ValueId implemented, ValueId counterpart) {
  const TypeExpr type = fitted_type(implemented->type, [&](TypeExpr whole) { return imp_fit_type_expr(whole, fit); });
  // Inclusion runs from the counterpart to the implemented type: Nat in place of Int passes, while
  // Int in place of Nat leaves it to be shown that the value lies in Nat.
  const bool type_changed = !included_in_fitted_type(
      counterpart->type, type, [](TypeExpr narrow, TypeExpr wide) { return type_included(narrow, wide); });
  ValueExpr type_part = no_val{};
  if (type_changed)
    type_part = labelled_part(counterpart->position, "IC: type of value changed",
                              simplify_condition(value_in_type_condition(cx, val_occ{pos, counterpart}, type)));

  const ValueDefinition definition = imp_fit_definition(without_declared_type(definition_of(cx, implemented)), fit);
  ValueExpr definition_part = no_val{};
  // The definition is compared even if the type part is empty, since a value of the same type may
  // still be defined differently.
  if (!same_definition(definition, definition_of(cx, counterpart), fit))
    definition_part =
        labelled_part(position_unless(type_changed, counterpart->position), "IC: value definition changed",
                      meets_definition(cx, pos, counterpart, type, definition));
  return and_expr(pos, type_part, definition_part);
}

ValueExpr EntityConditions::operator()(VariableId implemented, VariableId counterpart) {
  const ValueExpr type_part = stored_type_part(*this, implemented, counterpart);
  // Without an initial value on the implemented side, the counterpart is free to have one or not.
  if (!implemented->initialisation) return type_part;

  const ValueExpr wanted = imp_fit_value_expr(*implemented->initialisation, fit);
  const std::optional<ValueExpr> offered = counterpart->initialisation;
  if (offered && same_value_expr(wanted, *offered, fit)) return type_part;

  const std::optional<Pos> where = position_unless(!is_no_val(type_part), counterpart->position);
  // If 0 is wanted and the counterpart starts with 1, the part is 0 = 1. If it has no initial
  // value, there is nothing to equate, so the claim is made about the effect of initialise
  // instead.
  return and_expr(
      pos, type_part,
      offered ? labelled_part(where, "IC: initial value of variable changed", val_infix{pos, wanted, Op::eq, *offered})
              : labelled_part(where, "IC: no initialisation of variable", initialised_to(pos, counterpart, wanted)));
}

ValueExpr EntityConditions::operator()(ChannelId implemented, ChannelId counterpart) {
  return stored_type_part(*this, implemented, counterpart);
}

ValueExpr EntityConditions::indices(ObjectId implemented, ObjectId counterpart) const {
  if (!implemented->index_type || !counterpart->index_type) return no_val{};
  const TypeExpr wanted = imp_fit_type_expr(*implemented->index_type, fit);
  // The direction is the reverse of that for values: the counterpart must accept each index of the
  // implemented object but may accept more. Nat against Int asks nothing; Int against Nat gives a
  // subset claim.
  if (type_included(wanted, *counterpart->index_type)) return no_val{};
  return val_infix{pos, type_value_set(pos, wanted), Op::subseteq, type_value_set(pos, *counterpart->index_type)};
}

}  // namespace vek
