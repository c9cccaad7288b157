// The generation pass over classes, declarations and types. It finds each definition's entry as the resolution pass
// did, and reads the resolved copies stored there.
#include "cc/conditions_definitions.h"
#include "cc/emission.h"
#include "cc/generate.h"
#include "cc/membership.h"
#include "cc/resolve_class.h"
#include "cc/resolve_types.h"
#include "env/class_pass.h"
#include "support/failure.h"
#include "values/bindings.h"

namespace vek {
namespace {

ValueId entry_at(const Context& cx, const binding::single& name) {
  const ValueId id = entered_value(cx, name);
  if (!id) no_rule_applicable();
  return id;
}

template <class Definition>
const Definition& stored(ValueId id) {
  const auto* definition = id->definition.as<Definition>();
  if (!definition) no_rule_applicable();
  return *definition;
}

class Generation final : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  // Nothing that the conditions of a declaration build outlives their printing, but what entries are given when first
  // asked, which goes to their own heap: so they are built on a heap of their own. Not so inside the resolution of a
  // class, as for a scheme at its first instantiation, which keeps what it found by address until it ends.
  void declaration(Decl decl) override {
    if (cx.cache.offers.in_scratch() || cx.conditions.names_around) return generate(decl);
    const DefinitionHeap heap(cx);
    generate(decl);
  }

  void generate(Decl decl) {
    decl.match([&](const auto& declared) {
      for (const auto& def : declared.defs) generate(def);
    });
  }

  // A scheme's own conditions come from the resolution of its first instantiation, and only under -cc.
  void instantiation(const class_::instantiation& /*use*/, SchemeId /*scheme*/) override {}

  void generate(TypeDef def) const {
    const auto* abbrev = def.as<type_def::abbrev>();
    const TypeId id = abbrev ? cx.scope.basic().types().find(abbrev->name) : nullptr;
    if (const auto type = id ? abbreviated_type(id) : std::nullopt) cc_generate_type_expr(cx, *type);
  }

  void generate(ValueDef def) const {
    def.match([&](const value_def::typing& typing) { generate_typing(typing.typing); },
              [&](const value_def::exp_val& value) { generate_explicit_value(value); },
              [&](const value_def::imp_val& value) { generate_implicit_value(value); },
              [&](const value_def::exp_fun& function) { generate_function(function.pos, function.typing); },
              [&](const value_def::imp_fun& function) { generate_function(function.pos, function.typing); });
  }

  void generate_typing(Typing typing) const {
    const binding::single* name = single_binding(typing);
    if (const ValueId id = name ? entered_value(cx, *name) : nullptr) cc_generate_type_expr(cx, id->type);
  }

  // The expression comes as `e : T`, whose walk gives the conditions of T and that e lies in T. Of a product binding,
  // each name has the whole definition, which is walked at the first, after the conditions of its own type.
  void generate_explicit_value(const value_def::exp_val& value) const {
    if (const binding::single* name = single_binding(value.typing)) {
      cc_generate_value_expr(cx, stored<value_definition::expl_val>(entry_at(cx, *name)).value);
      return;
    }
    bool first = true;
    for_each_bound_name(value.typing.get<typing::single>().binding, [&](const binding::single& name) {
      const ValueId id = entry_at(cx, name);
      cc_generate_type_expr(cx, id->type);
      if (std::exchange(first, false)) generate_product_definition(id);
    });
  }

  void generate_product_definition(ValueId id) const {
    const auto* value = id->definition.as<value_definition::expl_val>();
    const auto* let = value ? value->value.as<value_expr::let_expr>() : nullptr;
    if (!let || !let->defs.is_singleton()) return;
    if (const auto* def = let->defs.front().as<let_def::explicit_>()) cc_generate_value_expr(cx, def->value);
  }

  // Each name of a product binding has the same restriction, which is walked once.
  void generate_implicit_value(const value_def::imp_val& value) const {
    const auto& [typing_pos, binding, written] = value.typing.get<typing::single>();
    const TypeExpr type = cc_resolve_type_expr(cx, typing_binding_type(cx, value.typing));
    std::optional<ValueExpr> restriction;
    for_each_bound_name(binding, [&](const binding::single& name) {
      const ValueId id = entry_at(cx, name);
      cc_generate_type_expr(cx, id->type);
      const ValueExpr condition = stored<value_definition::impl_val>(id).condition;
      if (!restriction) cc_generate_value_expr(cx, *(restriction = condition));
    });
    const Typing typing = typing::single{typing_pos, binding, type};
    emit_confidence_condition(cx, value.pos, "possible value in subtype",
                              implicit_value_condition(value.pos, typing, Restriction{value.pos, *restriction}));
  }

  void generate_function(Pos pos, Typing typing) const {
    const binding::single* name = single_binding(typing);
    if (!name) no_rule_applicable();
    const ValueId id = entry_at(cx, *name);
    cc_generate_type_expr(cx, id->type);
    id->definition.match(
        [&](const value_definition::expl_fun& function) {
          cc_generate_value_expr(cx, function.body);
          if (function.pre) cc_generate_value_expr(cx, function.pre->condition);
          emit_confidence_condition(cx, pos, "function result in subtype", explicit_function_condition(cx, pos, id));
        },
        [&](const value_definition::impl_fun& function) {
          cc_generate_value_expr(cx, function.post.condition);
          if (function.pre) cc_generate_value_expr(cx, function.pre->condition);
          emit_confidence_condition(cx, pos, "possible function result in subtype",
                                    implicit_function_condition(cx, pos, id));
        },
        [](const auto&) { no_rule_applicable(); });
  }

  template <class Def>
  void generate_typed_entity(const Def& def, const auto& entries) const {
    const auto first_name = [&] {
      if constexpr (requires { def.names; }) {
        if (def.names.empty()) no_rule_applicable();
        return def.names.front();
      } else {
        return def.name;
      }
    };
    const auto id = entries.find(first_name());
    if (!id) no_rule_applicable();
    cc_generate_type_expr(cx, id->type);
    if constexpr (std::same_as<Def, variable_def::single>) {
      if (!id->initialisation) return;
      cc_generate_value_expr(cx, *id->initialisation);
      emit_confidence_condition(cx, def.pos, "initial value in subtype",
                                value_in_type_condition(cx, *id->initialisation, id->type));
    }
  }

  void generate(VariableDef def) const {
    def.match([&](const auto& variables) { generate_typed_entity(variables, cx.scope.basic().variables()); });
  }

  void generate(ChannelDef def) const {
    def.match([&](const auto& channels) { generate_typed_entity(channels, cx.scope.basic().channels()); });
  }

  void generate(const ObjectDef& def) {
    const ObjectId object = declared_object(cx, def);
    if (!object) no_rule_applicable();
    const ObjectLevels levels(cx, object);
    walk(def.class_expr);
  }

  void generate(const AxiomDef& def) const {
    const AxiomId axiom = cx.scope.basic().axioms().find_at(def.pos);
    if (!axiom) no_rule_applicable();
    if (!axiom->axiom) undefined_value();
    cc_generate_value_expr(cx, *axiom->axiom);
  }
};

void generate_access(Context& cx, ResolvedAccess access) {
  access.match([&](const resolved_access::variable& one) { cc_qualification_array_args(cx, one.qualification); },
               [&](const resolved_access::channel& one) { cc_qualification_array_args(cx, one.qualification); },
               [](const auto&) {});
}

}  // namespace

void generate_confidence_conditions(Context& cx, Class class_expr, Level level) {
  if (!cx.options.cc_enabled()) return;
  if (cx.diagnostics.errors_reported()) {
    cx.diagnostics.note() << "Errors found, so confidence conditions cannot be generated";
    return;
  }
  cc_resolve_class(cx, class_expr);
  if (level == Level::top || cx.options.cc_full()) cc_generate_class(cx, class_expr);
}

void cc_generate_class(Context& cx, Class class_expr) { Generation(cx).walk(class_expr); }

// A subtype's own type is not walked: only its restriction, and that it has a value.
void cc_generate_type_expr(Context& cx, TypeExpr type) {
  type.match(
      [&](const type_expr::subtype& subtype) {
        if (!subtype.restriction) return;
        cc_generate_value_expr(cx, subtype.restriction->condition);
        emit_confidence_condition(cx, subtype.restriction->pos, "subtype not empty",
                                  subtype_nonempty_condition(subtype));
      },
      [](const type_expr::function&) {},
      [&](const auto&) {
        for_each_component_type(type, [&](TypeExpr component) { cc_generate_type_expr(cx, component); });
        if (const auto* function = type.as<type_expr::fun>())
          for (AccessMode mode : access_modes)
            for (ResolvedAccess access : function->result.effects[mode]) generate_access(cx, access);
      });
}

}  // namespace vek
