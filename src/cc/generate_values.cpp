// The generation pass over value expressions in occurrence form. Each construct's own condition comes after those of
// its parts; what is not resolved is passed over.
#include "ast/generic.h"
#include "cc/conditions_applications.h"
#include "cc/conditions_expressions.h"
#include "cc/emission.h"
#include "cc/generate.h"
#include "cc/implementation.h"
#include "cc/membership.h"
#include "cc/resolve_class.h"
#include "cc/resolve_values.h"
#include "env/object_lookup.h"
#include "support/failure.h"
#include "values/accessors.h"
#include "values/bindings.h"
#include "values/passes.h"

namespace vek {

using namespace value_expr;

namespace {

constexpr std::string_view application_label = "application arguments and/or precondition";
constexpr std::string_view implementation_label = "implementation conditions:";

// A checked qualifier may still name the array inside a resolved occurrence: O[1].P. Before the last dot but one, as
// in R[1][2].B.x, value checking lets pass an object that is no array, and there is then nothing to state.
std::optional<TypeExpr> object_array_index_type(const Context& cx, ObjectExpr array) {
  using namespace object_expr;
  return array.match<std::optional<TypeExpr>>(
      [](const obj_array& expr) { return typings_type(expr.typings); },
      [&](const obj_fit& fitted) { return object_array_index_type(cx, fitted.object); },
      [](const obj_occ& occurrence) { return occurrence.id->index_type; },
      [](const qual_occ& occurrence) { return occurrence.id->index_type; },
      [&](const obj_name&) {
        const FoundObject found = resolve_object_expr(cx, array);
        return found ? found.index_type() : std::nullopt;
      },
      [](const obj_appl&) { return std::nullopt; });
}

// An array element O[i, j] in a qualifier: that (i, j) lies in the index type of O.
void cc_object_array_args(Context& cx, ObjectExpr object) {
  if (const auto* element = object.as<object_expr::obj_appl>()) {
    cc_object_array_args(cx, element->object);
    const Pos pos = object_expr_pos(element->object);
    const ValueExpr indices = product{pos, element->indices};
    if (const std::optional<TypeExpr> index_type = object_array_index_type(cx, element->object))
      emit_confidence_condition(cx, pos, "object array arguments", value_in_type_condition(cx, indices, *index_type));
  } else if (const auto inner = wrapped_object(object)) {
    cc_object_array_args(cx, *inner);
  } else if (const auto* qualified = object.as<object_expr::qual_occ>()) {
    cc_object_array_args(cx, qualified->object);
  }
}

// The classes of class-scope expressions and implementation relations are checked and resolved again where they stand.
void check_resolve_generate(Context& cx, Class class_expr) {
  check_class(cx, class_expr);
  cc_resolve_class(cx, class_expr);
  cc_generate_class(cx, class_expr);
}

ClassEnv scoped_class_env(Context& cx, Class class_expr) {
  const EnvLevel level(cx);
  check_resolve_generate(cx, class_expr);
  return cx.scope.node;
}

// The class of an object of an implementation expression, as seen from outside; none if it does not resolve.
std::optional<ClassEnv> outside_env(Context& cx, ObjectExpr object) {
  const FoundObject found = resolve_object_expr(cx, object);
  return found ? std::optional(found.id->outer_env) : std::nullopt;
}

template <class Form, class... Forms>
concept OneOf = (std::same_as<Form, Forms> || ...);

// Written forms that resolution has replaced, and the parts of conditions.
template <class Form>
concept PassedOver =
    OneOf<Form, named_val, pre_name, val_infix, val_prefix, assignment, input, output, local_expr, no_val, cc_expr>;

struct ValueWalk {
  Context& cx;

  void operator()(TypeExpr type) const { cc_generate_type_expr(cx, type); }
  void operator()(ObjectExpr qualifier) const { cc_object_array_args(cx, qualifier); }
  void operator()(Pattern /*pattern*/) const {}

  void operator()(ValueExpr expr) const {
    expr.match([&](const auto& form) { walk(expr, form); });
  }

  void walk_all(auto... parts) const { (fold(parts, *this), ...); }

  template <class Form>
  void walk(ValueExpr expr, const Form& /*form*/) const {
    fold_children(expr, *this);
  }

  template <PassedOver Form>
  void walk(ValueExpr /*expr*/, const Form& /*form*/) const {}

  void walk(ValueExpr, const comp_set& set) const {
    walk_all(set.limitation.typings, set.limitation.restriction, set.element);
  }
  // The list of the limitation is left to a `for`.
  void walk(ValueExpr, const comp_list& list) const { walk_all(list.limitation.restriction, list.element); }
  void walk(ValueExpr, const comp_map& map) const {
    walk_all(map.limitation.typings, map.limitation.restriction, map.pair.domain, map.pair.range);
  }
  void walk(ValueExpr, const comprehended& expr) const {
    walk_all(expr.limitation.typings, expr.limitation.restriction, expr.value);
  }
  void walk(ValueExpr, const equivalence& both) const { walk_all(both.pre, both.left, both.right); }
  void walk(ValueExpr, const post& expr) const { walk_all(expr.pre, expr.value, expr.post.condition); }

  void walk(ValueExpr, const enum_map& map) const {
    if (map.pairs.empty()) return;
    walk_all(map.pairs);
    emit_confidence_condition(cx, map.pos, "domain values different", enum_map_condition(map.pos, map.pairs));
  }

  void walk(ValueExpr, const application& applied) const {
    walk_all(applied.function);
    walk_last_first(applied.groups);
    emit_confidence_condition(cx, applied.pos, application_label, application_condition(cx, applied));
  }

  // The argument groups of f(a)(b), b before a.
  void walk_last_first(List<ActualFunctionParameter> groups) const {
    if (groups.empty()) return;
    walk_last_first(groups.tail());
    walk_all(groups.front().arguments);
  }

  void walk(ValueExpr, const disamb& expr) const {
    walk_all(expr.value, expr.type);
    emit_confidence_condition(cx, expr.pos, "value in subtype", value_in_type_condition(cx, expr.value, expr.type));
  }

  void walk(ValueExpr, const stmt_infix& expr) const {
    walk_all(expr.left, expr.right);
    if (expr.combinator == Combinator::parallel || expr.combinator == Combinator::interlock)
      emit_confidence_condition(cx, expr.pos, "concurrent expressions should be assignment-disjoint",
                                concurrency_condition(cx, expr.pos, expr.left, expr.right));
  }

  void walk(ValueExpr, const infix_occ& expr) const {
    walk_all(expr.qualification, expr.left, expr.right);
    operator_precondition(expr.pos, expr.id, [&] { return List<ValueExpr>{expr.left, expr.right}; });
  }
  void walk(ValueExpr, const prefix_occ& expr) const {
    walk_all(expr.qualification, expr.operand);
    operator_precondition(expr.pos, expr.id, [&] { return List<ValueExpr>{expr.operand}; });
  }

  // Only an explicit definition with a precondition asks anything of an operator's operands, which are listed only
  // then: most operators have none.
  template <class Operands>
  void operator_precondition(Pos pos, ValueId op, Operands operands) const {
    const auto* callee = definition_of(cx, op).as<value_definition::expl_fun>();
    if (callee && callee->pre)
      emit_confidence_condition(cx, pos, application_label, operator_condition(pos, *callee, operands()));
  }

  void walk(ValueExpr, const ass_occ& expr) const {
    walk_all(expr.qualification, expr.value);
    emit_confidence_condition(cx, expr.pos, "assigned value in subtype",
                              value_in_type_condition(cx, expr.value, expr.id->type));
  }
  void walk(ValueExpr, const output_occ& expr) const {
    walk_all(expr.qualification, expr.value);
    emit_confidence_condition(cx, expr.pos, "output value in subtype",
                              value_in_type_condition(cx, expr.value, expr.id->type));
  }

  void walk(ValueExpr, const env_local& local) const {
    const EnvLevel level(cx, local.env);
    cc_generate_class(cx, class_::basic{local.decls});
    walk_all(local.body);
  }

  void walk(ValueExpr, const class_scope_expr& scope) const {
    const WithClauses with_objects = with_objects_of(cx.scope.node);
    const EnvLevel class_level(cx);
    check_resolve_generate(cx, scope.class_expr);
    const EnvLevel body_level(cx, empty_basic_env(with_objects));
    walk_all(cc_resolve_value_expr(cx, scope.body, type_expr::bool_{}));
  }

  void walk(ValueExpr, const implementation_relation& relation) const {
    const ClassEnv implementing = scoped_class_env(cx, relation.implementing);
    const ClassEnv implemented = scoped_class_env(cx, relation.implemented);
    const ValueExpr conditions = implementation_conditions(cx, relation.pos, implemented, implementing);
    emit_confidence_condition(cx, relation.pos, implementation_label,
                              class_scope_expr{relation.pos, relation.implementing, conditions});
  }

  void walk(ValueExpr, const implementation_expr& relation) const {
    const auto implementing = outside_env(cx, relation.implementing);
    const auto implemented = outside_env(cx, relation.implemented);
    if (!implementing || !implemented) return;
    emit_confidence_condition(cx, relation.pos, implementation_label,
                              implementation_conditions(cx, relation.pos, *implemented, *implementing));
  }
};

}  // namespace

void cc_generate_value_expr(Context& cx, ValueExpr expr) { ValueWalk{cx}(expr); }

void cc_qualification_array_args(Context& cx, const OptQualification& qualification) {
  if (qualification) cc_object_array_args(cx, *qualification);
}

}  // namespace vek
