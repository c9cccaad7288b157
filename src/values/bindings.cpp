/*
 * Enters the names that bindings, typings and formal parameters introduce, each with its type, and
 * finds those entries again. A product binding is taken apart beside the components of its
 * resolved type until single names remain, and define_value_id puts each of these into the scope
 * after a clash check. The lookups go the other way, from a written name and its position to the
 * entry, so they give a type only once the names have been entered.
 */
#include "values/bindings.h"

#include "print/render.h"
#include "types/accesses.h"
#include "types/name_lookup.h"
#include "types/resolution.h"
#include "types/shapes.h"
#include "values/results.h"

namespace vek {
namespace {

// A bound name may hide a variable, but a value of the variable's own class may not.
VariableId clashing_variable(const Context& cx, IdOrOp name) {
  return cx.scope.locals.empty() ? cx.scope.basic().variables().find(name) : nullptr;
}

// Gives the first predefined meaning whose type overlaps the new one, so an operator can be
// defined again for types apart from the built-in ones. A plain identifier gives null.
ValueId predefined_op_clash(Context& cx, IdOrOp name, TypeExpr type) {
  if (const auto op = name.as_op())
    for (ValueId meaning : cx.predefined.builtin_op_ids(*op))
      if (types_overlap(cx, type, Direction::nil, meaning->type)) return meaning;
  return nullptr;
}

// Values of one name can stand side by side as long as their types tell them apart.
bool check_name_is_free(Context& cx, Pos pos, IdOrOp name, TypeExpr type) {
  if (overlaps_innermost_value(cx, name, type))
    cx.error(pos) << "Value identifier " << name << " already defined with type " << type;
  else if (VariableId variable = clashing_variable(cx, name))
    cx.error(pos) << "Identifier " << name << " also defined as a variable at " << variable->position;
  else if (ValueId meaning = predefined_op_clash(cx, name, type))
    cx.error(pos) << "Operator " << name << " predefined with type " << meaning->type;
  else
    return true;
  return false;
}

void define_product_binding(Context& cx, Pos pos, List<Binding> bindings, TypeExpr type);

// The type must be resolved already. A refused name leaves a message, but the names after it are
// still entered.
void define_resolved_binding(Context& cx, Binding binding, TypeExpr type) {
  binding.match(
      [&](const binding::single& single) { define_value_id(cx, single.pos, single.id, type); },
      [&](const binding::product& product) { define_product_binding(cx, product.pos, product.bindings, type); });
}

void define_product_binding(Context& cx, Pos pos, List<Binding> bindings, TypeExpr type) {
  // A list of one takes the whole type: the x of `f(x)` gets Int >< Bool if that is the parameter
  // type.
  if (bindings.is_singleton()) return define_resolved_binding(cx, bindings.front(), type);

  if (const auto* product = as_product_type(cx, type, bindings.length()).as<type_expr::product>()) {
    // The iterator moves without an end test, so this relies on as_product_type giving one
    // component for each binding.
    auto component = product->components.begin();
    for (Binding binding : bindings) define_resolved_binding(cx, binding, *component++);
    return;
  }
  cx.error(pos) << "Structure of product binding (" << print_bindings(bindings) << ") does not match structure of type "
                << type;
  // The names are entered all the same, as `any`, so that later uses of them find an entry.
  for (Binding binding : bindings) define_resolved_binding(cx, binding, type_expr::any{});
}

// Rebuilds the type from the entries: for `(x, (y, z))` with x of Int, y of Bool and z refused, it
// gives Int >< (Bool >< any).
TypeExpr binding_type(const Context& cx, Binding binding) {
  if (const auto* product = binding.as<binding::product>())
    return type_expr::product{map_list(product->bindings, [&](Binding inner) { return binding_type(cx, inner); })};
  const ValueId id = entered_value(cx, binding.get<binding::single>());
  return id ? id->type : type_expr::any{};
}

}  // namespace

ValueId define_value_id(Context& cx, Pos pos, IdOrOp name, TypeExpr type) {
  // A name of type `any` skips the clash check, so the names of a mismatched product get no second
  // message here.
  if (!type.is<type_expr::any>() && !check_name_is_free(cx, pos, name, type)) return nullptr;
  cx.names_met.name(name);
  const ValueId id = new_value_id(pos, name, type);
  cx.scope.declare_value(id);
  return id;
}

TypeExpr define_binding(Context& cx, Binding binding, TypeExpr type) {
  const TypeExpr resolved = resolve_type_expr(cx, type);
  define_resolved_binding(cx, binding, resolved);
  return resolved;
}

TypeExpr define_typing(Context& cx, Typing typing) {
  if (const auto* single = typing.as<typing::single>()) return define_binding(cx, single->binding, single->type);
  const auto& multiple = typing.get<typing::multiple>();
  // Resolved once, outside the loop and before a name is entered, so messages about the type do
  // not repeat for each name.
  const TypeExpr resolved = resolve_type_expr(cx, multiple.type);
  for (Binding binding : multiple.bindings) define_resolved_binding(cx, binding, resolved);
  return type_expr::product{repeated(resolved, multiple.bindings.length())};
}

void define_typings(Context& cx, List<Typing> typings) {
  for (Typing typing : typings) define_typing(cx, typing);
}

// Each call uses up one group and one arrow, so `groups` must not be empty. For `f(x)(y)` and A ->
// B -> C, x gets A, y gets B, and the result is C with the effects of both arrows.
Result define_formal_params(Context& cx, Pos pos, TypeExpr signature, List<FormalFunctionParameter> groups) {
  const auto* function = strip_brackets_and_subtypes(signature).as<type_expr::fun>();
  if (!function) {
    cx.error(pos) << "More parameters than arrows in signature";
    return plain_result(type_expr::any{});
  }
  const List<Binding> bindings = groups.front().bindings;
  // The empty group of `f()` binds nothing when the parameter can be Unit.
  const bool takes_unit = bindings.empty() && types_overlap(cx, function->parameter, Direction::nil, type_expr::unit{});
  if (!takes_unit) define_product_binding(cx, pos, bindings, function->parameter);
  if (groups.is_singleton()) return function->result;

  const Result inner = define_formal_params(cx, pos, function->result.type, groups.tail());
  return {inner.type, union_effects(function->result.effects, inner.effects)};
}

TypeExpr typing_type(Typing typing) {
  if (const auto* multiple = typing.as<typing::multiple>())
    return type_expr::product{repeated(multiple->type, multiple->bindings.length())};
  return written_type(typing);
}

TypeExpr typings_type(List<Typing> typings) { return type_expr::product{map_list(typings, typing_type)}; }

// A local scope is a list, read in order; a part is searched through its indexes.
ValueId entered_value(const Context& cx, const binding::single& name) {
  if (cx.scope.locals.empty()) return cx.scope.basic().values().find_named_at(name.id, name.pos);
  const List<ValueId> local = cx.scope.locals.front();
  // Here the position alone decides; the name is not compared, and outer local scopes are not
  // searched.
  const auto found = std::ranges::find(local, name.pos, &ValueEntry::position);
  return found == local.end() ? nullptr : *found;
}

TypeExpr typing_binding_type(const Context& cx, Typing typing) {
  // The first binding can speak for the others, because define_typing enters them all with the
  // same resolved type.
  if (const auto* multiple = typing.as<typing::multiple>()) return binding_type(cx, multiple->bindings.front());
  return binding_type(cx, typing.get<typing::single>().binding);
}

}  // namespace vek
