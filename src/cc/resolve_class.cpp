#include "cc/resolve_class.h"

#include <ranges>
#include <unordered_map>
#include <vector>

#include "cc/generate.h"
#include "cc/implementation.h"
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
  const TypeId id = abbrev ? cx.scope.basic().types.find(abbrev->name) : nullptr;
  if (!id) return;
  if (const auto type = abbreviated_type(id)) id->definition = type_definition::abbrev{cc_resolve_type_expr(cx, *type)};
}

// ---- Values

// Overloaded values of one name are told apart by the positions of their names.
ValueId entry_at(const Context& cx, Pos pos) {
  const ValueId id = find_value_id_at_pos(cx, pos);
  if (!id) no_rule_applicable();
  return id;
}

void resolve_entry_type(Context& cx, ValueId id) { id->type = cc_resolve_type_expr(cx, id->type); }

void store(Context& cx, Pos pos, ValueDefinition definition) {
  const ValueId id = entry_at(cx, pos);
  id->definition = definition;
  resolve_entry_type(cx, id);
}

const binding::single* single_binding(Typing typing) {
  const auto* single = typing.as<typing::single>();
  return single ? single->binding.as<binding::single>() : nullptr;
}

template <class Visit>
void for_each_bound_name(Binding binding, const Visit& visit) {
  binding.match([&](const binding::single& name) { visit(name); },
                [&](const binding::product& product) {
                  for (Binding inner : product.bindings) for_each_bound_name(inner, visit);
                });
}

void resolve_def(Context& cx, const value_def::typing& def) {
  if (const auto* name = single_binding(def.typing))
    if (const ValueId id = find_value_id_at_pos(cx, name->pos)) resolve_entry_type(cx, id);
}

// `(a, b) : Int >< Int = e` gives a the definition `let (a, b) = e : Int >< Int in a end`.
void resolve_def(Context& cx, const value_def::exp_val& def) {
  const TypeExpr type = cc_resolve_type_expr(cx, typing_binding_type(cx, def.typing));
  const ValueExpr value = value_expr::disamb{def.pos, cc_resolve_value_expr(cx, def.value, type), type};
  const auto& typing = def.typing.get<typing::single>();
  if (const auto* name = typing.binding.as<binding::single>()) return store(cx, name->pos, expl_val{value});

  const LetDef whole = let_def::explicit_{typing.pos, let_binding::binding{typing.pos, typing.binding}, value};
  for_each_bound_name(typing.binding, [&](const binding::single& name) {
    const ValueExpr component = value_expr::named_val{name.pos, name::name{name.pos, name.id}};
    store(cx, name.pos, expl_val{value_expr::let_expr{name.pos, {whole}, component}});
  });
}

void resolve_def(Context& cx, const value_def::imp_val& def) {
  if (!def.restriction) no_rule_applicable();
  const ValueExpr condition = cc_resolve_value_expr(cx, def.restriction->condition, type_expr::bool_{});
  for_each_bound_name(def.typing.get<typing::single>().binding,
                      [&](const binding::single& name) { store(cx, name.pos, impl_val{condition}); });
}

ValueId function_entry(const Context& cx, Typing typing) {
  const auto* name = single_binding(typing);
  if (!name) no_rule_applicable();
  return entry_at(cx, name->pos);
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
  const AxiomId axiom = cx.scope.basic().axioms.find_at(def.pos);
  if (!axiom) no_rule_applicable();
  axiom->axiom = cc_resolve_value_expr(cx, def.axiom, type_expr::bool_{});
}

// ---- Classes

class ResolutionPass final : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  // An object is resolved where it is declared, or earlier if it is the actual parameter of an instantiation before it:
  // `object B : S(A), A : class ... end`.
  struct PendingObject {
    const ObjectDef* def;
    Scope scope;
  };

  void before_basic(const class_::basic& basic) override {
    for (Decl decl : basic.decls)
      if (const auto* objects = decl.as<decl::object_decl>())
        for (const ObjectDef& def : objects->defs)
          if (const ObjectId object = declared_object(cx, def))
            pending_.insert_or_assign(object, PendingObject{&def, cx.scope});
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
    const auto found = pending_.find(object);
    if (found == pending_.end()) return;
    const PendingObject pending = found->second;
    pending_.erase(found);
    const ScopeSwitch place(cx, pending.scope);
    const ObjectLevels levels(cx, object);
    walk(pending.def->class_expr);
  }

  // The scheme's own conditions come at its first instantiation, unless it needs none.
  void instantiation(const class_::instantiation& use, SchemeId scheme) override {
    const ParamFits fits = param_fits(cx, use);
    for (const ParamFit& fit : std::vector(fits.begin(), fits.end()) | std::views::reverse) resolve_object(fit.actual);
    cc_actual_parameter_implementations(cx, fits);
    walk_scheme(scheme);
    if (cx.seen_idents.insert(scheme->name).second) cc_generate_class(cx, scheme->class_expr);
  }

  std::unordered_map<ObjectId, PendingObject> pending_;
};

}  // namespace

void cc_resolve_class(Context& cx, Class class_expr) { ResolutionPass(cx).walk(class_expr); }

}  // namespace vek
