// The fourth pass, which holds each definition against the type that the third gave to its name.
#include "env/class_pass.h"
#include "objects/outside_view.h"
#include "print/render.h"
#include "types/accesses.h"
#include "types/implementation.h"
#include "values/bindings.h"
#include "values/duplicates.h"
#include "values/passes.h"
#include "values/rules.h"
#include "values/self_dependency.h"
#include "values/type_values.h"
#include "values/variant_axioms.h"

namespace vek {
namespace {

// ---- Types

void check_component_values(Context& cx, List<Component> components) {
  for (const Component& component : components) check_type_expr_values(cx, component.type);
}

void check_def(Context& cx, TypeDef def) {
  def.match([&](const type_def::abbrev& abbrev) { check_type_expr_values(cx, abbrev.type); },
            [&](const type_def::record& record) { check_component_values(cx, record.components); },
            [&](const type_def::variant& type) {
              for (const Variant& variant : type.variants) check_component_values(cx, variant.components);
            },
            [](const auto&) {});
}

// ---- Values

TypeExpr check_declared_type(Context& cx, Typing typing) {
  const TypeExpr type = typing_binding_type(cx, typing);
  check_type_expr_values(cx, type);
  return type;
}

void check_formal_name(Context& cx, Pos pos, Typing typing, IdOrOp formal) {
  const auto* single = typing.as<typing::single>();
  const auto* declared = single ? single->binding.as<binding::single>() : nullptr;
  if (!declared || declared->id != formal) cx.error(pos) << "Formal function name does not match signature";
}

void check_value_def(Context& cx, const value_def::typing& def) { check_typing_values(cx, def.typing); }

void check_value_def(Context& cx, const value_def::exp_val& def) {
  check_pure_expr(cx, def.pos, check_declared_type(cx, def.typing), def.value);
}

void check_value_def(Context& cx, const value_def::imp_val& def) {
  check_typing_values(cx, def.typing);
  if (def.restriction) check_pure_expr(cx, def.pos, type_expr::bool_{}, def.restriction->condition);
}

template <OneOf<value_def::exp_fun, value_def::imp_fun> Function>
void check_value_def(Context& cx, const Function& def) {
  check_formal_name(cx, def.pos, def.typing, def.formal.id);
  const TypeExpr signature = check_declared_type(cx, def.typing);
  const LocalScope scope(cx);
  const Result result = define_formal_params(cx, def.pos, signature, def.formal.groups);
  check_pre_condition(cx, def.pre);
  if constexpr (std::same_as<Function, value_def::exp_fun>)
    check_expr_against(cx, def.pos, result, def.body);
  else
    check_post_condition(cx, def.post, result.type);
}

void check_def(Context& cx, ValueDef def) {
  def.match([&](const auto& d) { check_value_def(cx, d); });
}

// ---- Variables and channels

void check_def(Context& cx, VariableDef def) {
  const TypedNames variables = typed_names(def);
  const auto* single = def.as<variable_def::single>();
  check_type_expr_values(cx, variables.type);
  SelfDependencyCheck check_self_dependency(cx);
  for (Ident name : variables.names) {
    const VariableId id = cx.scope.basic().variables().find(name);
    if (single && single->initialisation) check_pure_expr(cx, variables.pos, id->type, *single->initialisation);
    check_self_dependency(id);
  }
}

void check_def(Context& cx, ChannelDef def) {
  const TypedNames channels = typed_names(def);
  check_type_expr_values(cx, channels.type);
  SelfDependencyCheck check_self_dependency(cx);
  for (Ident name : channels.names) check_self_dependency(cx.scope.basic().channels().find(name));
}

// ---- Objects and axioms

void check_def(Context& cx, const ObjectDef& def) {
  check_typings_values(cx, def.typings);
  const ObjectId object = declared_object(cx, def);
  if (!object) return;
  const ObjectLevels levels(cx, object);
  check_class_values(cx, def.class_expr);
  object->outer_env = cx.scope.node;
  instantiate_env_for_object(object);
}

void check_def(Context& cx, const AxiomDef& def) { check_readonly_operand(cx, def.pos, type_expr::bool_{}, def.axiom); }

// ---- Definitions apart

// What the check of a value or axiom definition builds is garbage once it ends, but for its messages, which are written
// at once; so it is checked on a heap of its own. One in a local class inside another stays on the heap of that one,
// and so does one whose results confidence conditions keep.
template <OneOf<ValueDef, AxiomDef> Def>
void check_def_apart(Context& cx, const Def& def) {
  if (cx.cache.offers.in_scratch() || cx.conditions.kept_results) return check_def(cx, def);
  const DefinitionHeap heap(cx);
  check_def(cx, def);
}

template <class Def>
void check_def_apart(Context& cx, const Def& def) {
  check_def(cx, def);
}

class DefinitionsPass final : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  void declaration(Decl decl) override {
    decl.match([&](const auto& declared) {
      for (const auto& def : declared.defs) check_def_apart(cx, def);
    });
    if (const auto* types = decl.as<decl::type_decl>())
      for (TypeDef def : types->defs) make_variant_axioms(cx, def);
  }

  // A plain check has seen the scheme's class in its own module. Under -c it was only loaded there.
  void instantiation(const class_::instantiation& use, SchemeId scheme) override {
    check_param_fits(cx, use);
    if (cx.options.cc_enabled() && !cx.diagnostics.errors_reported())
      walk_scheme(scheme);
    else
      instantiate_embedded_objects(cx.scope.node);
  }

  void after_extend() override { check_duplicate_defs(cx, unwrapped(cx.scope.node).get<class_env::extend_env>()); }
};

}  // namespace

void check_class_values(Context& cx, Class class_expr) { DefinitionsPass(cx).walk(class_expr); }

}  // namespace vek
