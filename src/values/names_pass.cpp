// The third pass. After it every name of the class has its type, so definitions can be checked in any order.
#include "env/class_pass.h"
#include "print/render.h"
#include "types/name_lookup.h"
#include "types/resolution.h"
#include "values/bindings.h"
#include "values/generated_values.h"
#include "values/hide_lists.h"
#include "values/passes.h"

namespace vek {
namespace {

void define_def(Context& cx, TypeDef def) { define_type_def_values(cx, def); }

// The overload is picked by the kind of definition; each one enters its names into the current
// level.
void define_def(Context& cx, ValueDef def) { define_typing(cx, defined_typing(def)); }

// The objects pass gave every variable and channel of the class an entry; a name without one is reported, not set.
template <class Id>
void set_declared_type(Context& cx, Pos pos, Id declared, Ident name, TypeExpr type, std::string_view kind) {
  // The entry is changed in place, so whatever already refers to the variable or channel sees its
  // type from now on.
  if (declared)
    declared->type = type;
  else
    cx.error(pos) << kind << " name " << name << " not visible";
}

void define_def(Context& cx, VariableDef def) {
  const auto [pos, names, written] = typed_names(def);
  // Resolved once for the whole definition: in `x, y : T` both names get the same type, and an
  // error in T is not repeated for each name.
  const TypeExpr type = resolve_type_expr(cx, written);
  for (Ident name : names) {
    // The clash is reported, but the variable still gets its type, so later uses of it can be
    // checked.
    if (!collect_value_ids(cx, name::name{pos, name}).empty())
      cx.error(pos) << "Value or variable " << name << " already defined";
    set_declared_type(cx, pos, cx.scope.basic().variables().find(name), name, type, "Variable");
  }
}

void define_def(Context& cx, ChannelDef def) {
  const TypedNames channels = typed_names(def);
  const TypeExpr type = resolve_type_expr(cx, channels.type);
  for (Ident name : channels.names)
    set_declared_type(cx, channels.pos, cx.scope.basic().channels().find(name), name, type, "Channel");
}

void define_def(Context& cx, const ObjectDef& def) {
  // Without an entry for the object there is nothing to fill in, and its class is not entered
  // either.
  const ObjectId object = declared_object(cx, def);
  if (!object) return;
  // The index names get a level of their own, which is opened even if there are none. The object
  // records it before the class level is entered.
  const EnvLevel index_level(cx);
  if (!def.typings.empty()) define_typing(cx, merge_typings(def.typings));
  object->inner_env = cx.scope.node;

  // Goes back into the class environment stored for the object, and stores the node again once the
  // names are in, so that the object holds the environment as this pass leaves it.
  const EnvLevel class_level(cx, object->outer_env);
  define_class_values(cx, def.class_expr);
  object->outer_env = cx.scope.node;
}

void define_def(Context& cx, const AxiomDef& def) {
  // Looked up before the axiom is declared, or it would find itself. A repeated name is reported
  // and the axiom declared all the same; one without a name skips the test.
  if (def.name && cx.scope.basic().axioms().find(*def.name))
    cx.error(def.pos) << "Axiom name " << *def.name << " used twice";
  cx.scope.declare(new_axiom_id(def.pos, def.name));
}

class NamesPass final : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  void declaration(Decl decl) override {
    // The generic lambda serves each kind of declaration, and overloading on the type of `def`
    // finds the right define_def.
    decl.match([&](const auto& declared) {
      for (const auto& def : declared.defs) define_def(cx, def);
    });
  }

  void after_hide(const class_::hide& clause) override {
    // Takes the position from the first item, so the clause must have at least one.
    hide_lists_.check_hide_list(cx, item_pos(clause.items.front()));
  }

  void after_rename(const class_::rename& clause) override {
    hide_lists_.check_rename_list(cx, item_pos(clause.pairs.front().new_item));
  }

  // One object for the whole walk, so what it gathers spans the clauses of this class; an inner
  // class is walked by a NamesPass of its own.
  HideListChecks hide_lists_;
};

}  // namespace

void define_class_values(Context& cx, Class class_expr) { NamesPass(cx).walk(class_expr); }

}  // namespace vek
