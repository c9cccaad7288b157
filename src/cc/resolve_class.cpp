#include "cc/resolve_class.h"

#include <utility>

#include "cc/generate.h"
#include "cc/implementation.h"
#include "cc/names_around.h"
#include "cc/resolve_parts.h"
#include "cc/resolve_types.h"
#include "cc/resolve_values.h"
#include "env/class_pass.h"
#include "env/instantiation.h"
#include "values/bindings.h"

namespace vek {
namespace {

using namespace value_definition;

// ---- Types

// What the types pass made of an abbreviation, not the syntax.
void resolve_def(Context& cx, TypeDef def) {
  const auto* abbrev = def.as<type_def::abbrev>();
  const TypeId id = abbrev ? cx.scope.basic().types().find(abbrev->name) : nullptr;
  if (!id) return;
  if (const auto type = abbreviated_type(id)) id->definition = type_definition::abbrev{cc_resolve_type_expr(cx, *type)};
}

// ---- Values

ValueId entry_at(const Context& cx, const binding::single& name) {
  const ValueId id = entered_value(cx, name);
  if (!id) no_rule_applicable();
  return id;
}

void resolve_entry_type(Context& cx, ValueId id) { id->type = cc_resolve_type_expr(cx, id->type); }

void store(Context& cx, const binding::single& name, ValueDefinition definition) {
  const ValueId id = entry_at(cx, name);
  id->definition = definition;
  resolve_entry_type(cx, id);
}

void resolve_def(Context& cx, const value_def::typing& def) {
  if (const auto* name = single_binding(def.typing))
    if (const ValueId id = entered_value(cx, *name)) resolve_entry_type(cx, id);
}

// `(a, b) : Int >< Int = e` gives a the definition `let (a, b) = e : Int >< Int in a end`.
void resolve_def(Context& cx, const value_def::exp_val& def) {
  const TypeExpr type = cc_resolve_type_expr(cx, typing_binding_type(cx, def.typing));
  const ValueExpr value = value_expr::disamb{def.pos, cc_resolve_value_expr(cx, def.value, type), type};
  const auto& typing = def.typing.get<typing::single>();
  if (const auto* name = typing.binding.as<binding::single>()) return store(cx, *name, expl_val{value});

  const LetDef whole = let_def::explicit_{typing.pos, let_binding::binding{typing.pos, typing.binding}, value};
  for_each_bound_name(typing.binding, [&](const binding::single& name) {
    const ValueExpr component = value_expr::named_val{name.pos, name::name{name.pos, name.id}};
    store(cx, name, expl_val{value_expr::let_expr{name.pos, {whole}, component}});
  });
}

void resolve_def(Context& cx, const value_def::imp_val& def) {
  if (!def.restriction) no_rule_applicable();
  const ValueExpr condition = cc_resolve_value_expr(cx, def.restriction->condition, type_expr::bool_{});
  for_each_bound_name(def.typing.get<typing::single>().binding,
                      [&](const binding::single& name) { store(cx, name, impl_val{condition}); });
}

ValueId function_entry(const Context& cx, Typing typing) {
  const auto* name = single_binding(typing);
  if (!name) no_rule_applicable();
  return entry_at(cx, *name);
}

// The parameters are bound in the body and the conditions; the result name only in the post-condition.
void resolve_def(Context& cx, const value_def::exp_fun& def) {
  const ValueId id = function_entry(cx, def.typing);
  resolve_entry_type(cx, id);
  const LocalScope parameters(cx);
  const TypeExpr result = define_formal_params(cx, def.pos, id->type, def.formal.groups).type;
  const ValueExpr body = cc_resolve_value_expr(cx, def.body, result);
  id->definition = expl_fun{def.formal.groups, body, cc_resolve_pre_condition(cx, def.pre)};
}

ValueExpr resolve_post_condition(Context& cx, const PostCondition& post, TypeExpr result) {
  const LocalScope naming(cx);
  if (post.naming) define_binding(cx, post.naming->binding, result);
  return cc_resolve_value_expr(cx, post.condition, type_expr::bool_{});
}

void resolve_def(Context& cx, const value_def::imp_fun& def) {
  const ValueId id = function_entry(cx, def.typing);
  const LocalScope parameters(cx);
  resolve_entry_type(cx, id);
  const TypeExpr result = define_formal_params(cx, def.pos, id->type, def.formal.groups).type;
  const PostCondition post{def.post.pos, def.post.naming, resolve_post_condition(cx, def.post, result)};
  id->definition = impl_fun{def.formal.groups, post, cc_resolve_pre_condition(cx, def.pre)};
}

void resolve_def(Context& cx, ValueDef def) {
  def.match([&](const auto& d) { resolve_def(cx, d); });
}

// ---- Variables, channels and axioms

// `v, w : T` gives both entries the same resolved type. The first entry comes back.
template <class Id, class Def>
Id resolve_typed_names(Context& cx, Def def) {
  const TypedNames named = typed_names(def);
  if (named.names.empty()) no_rule_applicable();
  const auto entry = [&](Ident name) {
    const Id id = declarations<Id>(cx.scope.basic()).find(name);
    if (!id) no_rule_applicable();
    return id;
  };
  const TypeExpr type = cc_resolve_type_expr(cx, entry(named.names.front())->type);
  for (Ident name : named.names) entry(name)->type = type;
  return entry(named.names.front());
}

void resolve_def(Context& cx, VariableDef def) {
  const VariableId variable = resolve_typed_names<VariableId>(cx, def);
  if (const auto* single = def.as<variable_def::single>(); single && single->initialisation)
    variable->initialisation = cc_resolve_value_expr(cx, *single->initialisation, variable->type);
}

void resolve_def(Context& cx, ChannelDef def) { resolve_typed_names<ChannelId>(cx, def); }

void resolve_def(Context& cx, const AxiomDef& def) {
  const AxiomId axiom = cx.scope.basic().axioms().find_at(def.pos);
  if (!axiom) no_rule_applicable();
  axiom->axiom = cc_resolve_value_expr(cx, def.axiom, type_expr::bool_{});
}

// ---- Classes

class ResolutionPass final : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  // An object is resolved where it is declared. If it is the actual parameter of an instantiation before that, as A
  // in `object B : S(A), A : class ... end`, its definitions are resolved ahead too, so that they can be compared; that
  // prints nothing, so the conditions still come in the order of the declarations. The objects wait in the context,
  // since the instantiation may be in a `local` expression, which has a pass of its own.
  void before_basic(const class_::basic& basic) override {
    for (Decl decl : basic.decls)
      if (const auto* objects = decl.as<decl::object_decl>())
        for (const ObjectDef& def : objects->defs)
          if (const ObjectId object = declared_object(cx, def))
            cx.conditions.objects_to_resolve.insert_or_assign(object, DeclaredObject{&def, cx.scope});
  }

  void declaration(Decl decl) override {
    decl.match(
        [&](const decl::object_decl& objects) {
          for (const ObjectDef& def : objects.defs) resolve_object(declared_object(cx, def));
        },
        [&](const auto& declared) {
          for (const auto& def : declared.defs) resolve_def(cx, def);
        });
  }

  void resolve_object(ObjectId object) {
    const auto found = cx.conditions.objects_to_resolve.find(object);
    if (found == cx.conditions.objects_to_resolve.end()) return;
    const DeclaredObject declared = found->second;
    cx.conditions.objects_to_resolve.erase(found);
    walk_object(object, declared);
  }

  // The actual itself, or the object declared here that holds it: the X of `S(X.A)`.
  void resolve_ahead(ObjectId actual) {
    for (ObjectId object : enclosing_objects(actual).prepended(actual)) {
      const auto found = cx.conditions.objects_to_resolve.find(object);
      if (found == cx.conditions.objects_to_resolve.end()) continue;
      if (std::exchange(found->second.resolved_ahead, true)) return;
      const DeclaredObject declared = found->second;
      const Override quiet(cx.conditions.resolving_ahead, true);
      return walk_object(object, declared);
    }
  }

  void walk_object(ObjectId object, const DeclaredObject& declared) {
    const ScopeSwitch place(cx, declared.scope);
    const ObjectLevels levels(cx, object);
    walk(declared.def->class_expr);
  }

  // The scheme's own conditions come at its first instantiation, unless it needs none.
  void instantiation(const class_::instantiation& use, SchemeId scheme) override {
    if (!cx.conditions.resolving_ahead) {
      const ParamFits fits = param_fits(cx, use);
      for (const ParamFit& fit : fits) resolve_ahead(fit.actual);
      cc_actual_parameter_implementations(cx, fits);
    }
    walk_scheme(scheme);
    if (!cx.conditions.resolving_ahead && cx.conditions.settled_schemes.insert(scheme->name).second)
      cc_generate_class(cx, scheme->class_expr);
  }
};

}  // namespace

void cc_resolve_class(Context& cx, Class class_expr) {
  const KeepNamesAround names(cx);
  ResolutionPass(cx).walk(class_expr);
}

}  // namespace vek
