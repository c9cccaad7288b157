#include "objects/objects_pass.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "env/adapts.h"
#include "env/class_pass.h"
#include "env/instantiation.h"
#include "objects/with_clause.h"
#include "print/render.h"
#include "types/name_lookup.h"

namespace vek {
namespace {

// Enters a new entry into the current part. If the part has one of that name already, the result is null.
template <class Id>
Id define_entry(Context& cx, std::string_view kind, Pos pos, Ident name) {
  if (Id earlier = declarations<Id>(cx.scope.basic()).find(name)) {
    cx.error(pos) << kind << " identifier " << name << " already defined at " << earlier->position;
    return nullptr;
  }
  Id entry = make<std::remove_pointer_t<Id>>(pos, name);
  if constexpr (std::same_as<Id, VariableId>) cx.names_met.variable();
  cx.scope.declare(entry);
  return entry;
}

// A repeated definition gives its kind to the earlier entry.
void define_type_id(Context& cx, TypeDef def) {
  def.match([&](const auto& form) {
    TypeId id = define_entry<TypeId>(cx, "Type", form.pos, form.name);
    if (!id) id = cx.scope.basic().types().find(form.name);
    id->definition =
        def.is<type_def::abbrev>() ? type_definition::undef_type{} : TypeDefinition(type_definition::sort{});
  });
}

template <class Id, class Def>
void define_names(Context& cx, std::string_view kind, List<Def> defs) {
  for (const Def def : defs) {
    const TypedNames declared = typed_names(def);
    for (const Ident name : declared.names) define_entry<Id>(cx, kind, declared.pos, name);
  }
}

void define_object_ids(Context& cx, const ObjectDef& def) {
  auto* object = define_entry<ObjectId>(cx, "Object", def.pos, def.name);
  if (!object) return;
  if (!def.typings.empty()) object->index_type = type_expr::any{};  // until the types pass

  const EnvLevel level(cx);
  define_class_objects(cx, def.class_expr);
  object->outer_env = cx.scope.node;
}

// Reports what both halves of an `extend` show under one name.
template <class Id>
void check_extend_clashes(Context& cx, std::string_view kind, const class_env::extend_env& extend) {
  if (!both_halves_declare<Id>(extend)) return;
  const std::optional<MeetingEntries<Id>> meeting = entries_named_as_in_first<Id>(cx.cache.offers, extend);
  const Adapts adapts = meeting ? meeting->outermost_adapts : outermost_adapts(extend.second);
  for (Id entry : meeting ? meeting->entries : entries_that_may_meet<Id>(extend.second)) {
    const std::optional<IdOrOp> name = name_outside_adapts(entry->name, adapts);
    if (Id other = name ? lookup_from_outside<Id>(cx, Scope{extend.first}, *name) : nullptr)
      cx.error(entry->position) << kind << ' ' << *name << " also defined at " << other->position;
  }
}

class ObjectsPass : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  void declaration(Decl decl) override {
    decl.match(
        [&](const decl::type_decl& types) {
          for (const TypeDef def : types.defs) define_type_id(cx, def);
        },
        [&](const decl::object_decl& objects) {
          for (const ObjectDef& def : objects.defs) define_object_ids(cx, def);
        },
        [&](const decl::variable_decl& variables) { define_names<VariableId>(cx, "Variable", variables.defs); },
        [&](const decl::channel_decl& channels) { define_names<ChannelId>(cx, "Channel", channels.defs); },
        [](const auto&) {});
  }

  // In a chain `scheme H2 = hide a in H1`, `scheme H3 = hide b in H2` ... each clause changes the part inside the
  // wrappers of all the schemes below it. A clause takes them off the part while the chain's first instantiation is
  // walked, and they go back on at its end, each once.
  void instantiation(const class_::instantiation& use, SchemeId scheme) override {
    begin_instantiation(cx, use, scheme);
    if (chain_) return walk_scheme(scheme);
    chain_.emplace();
    walk_scheme(scheme);
    // Those begun since a clause last took the wrappers off were begun after the ones it took, so they go back
    // outside them: `scheme B(X : E) = with O in C` leaves C's wrapper around B's.
    take_off_wrappers();
    for (const ClassEnv wrapper : *chain_) cx.scope.node = put_back(wrapper, cx.scope.node);
    chain_.reset();
  }

  void undefined_scheme(Name name) override { cx.error(name_pos(name)) << "Scheme " << name << " is not defined"; }

  // The parts of an `extend` are parts of their own.
  void before_extend() override {
    outer_chains_.push_back(std::exchange(chain_, std::nullopt));
    cx.scope.begin_extend();
  }

  void after_extend() override {
    chain_ = outer_chains_.back();
    outer_chains_.pop_back();
    const auto& extend = unwrapped(cx.scope.node).get<class_env::extend_env>();
    check_extend_clashes<ObjectId>(cx, "Object", extend);
    check_extend_clashes<TypeId>(cx, "Type", extend);
  }

  void before_with(const class_::with& clause) override {
    take_off_wrappers();
    cx.names_met.with_clause();
    const WithClauses clauses = with_objects_of(cx.scope.node).prepended(check_with_objects(cx, clause));
    cx.scope.node = replace_with_objects(cx.scope.node, clauses);
  }

  void after_hide(const class_::hide& clause) override {
    adapt(check_hide_disambiguation(cx.diagnostics, clause.items));
  }

  void after_rename(const class_::rename& clause) override {
    adapt(check_rename_disambiguation(cx.diagnostics, clause.pairs));
  }

  void adapt(Adapts outer) {
    cx.names_met.adapts(outer);
    take_off_wrappers();
    cx.scope.node = replace_adapts(cx.scope.node, concat(outer, adapts_of(cx.scope.node)));
  }

  void take_off_wrappers() {
    if (!chain_) return;
    std::vector<ClassEnv> outermost_first;
    for (; cx.scope.node.is<class_env::instantiation_env>(); cx.scope.node = inside_wrapper(cx.scope.node))
      outermost_first.push_back(cx.scope.node);
    chain_->insert(chain_->end(), outermost_first.rbegin(), outermost_first.rend());
  }

  // While the first instantiation in the part is walked, the wrappers taken off it, innermost first.
  std::optional<std::vector<ClassEnv>> chain_;
  std::vector<std::optional<std::vector<ClassEnv>>> outer_chains_;  // those of the parts around it
};

}  // namespace

void define_class_objects(Context& cx, Class class_expr) { ObjectsPass(cx).walk(class_expr); }

}  // namespace vek
