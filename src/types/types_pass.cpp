#include "types/types_pass.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "env/class_pass.h"
#include "env/instantiation.h"
#include "print/render.h"
#include "types/name_lookup.h"
#include "types/resolution.h"

namespace vek {
namespace {

// Counts the places where an abbreviation comes up in its own expansion. Every other cycle has been cut already.
class CycleCounter {
 public:
  explicit CycleCounter(TypeId abbreviation) : counts_{{abbreviation, 1}} {}

  int cycles_in(TypeExpr type) {
    if (const auto* name = type.as<type_expr::defined>()) return cycles_through(name->id);
    int count = 0;
    for_each_component_type(type, [&](TypeExpr component) { count = std::min(count + cycles_in(component), limit); });
    return count;
  }

 private:
  // Each is a message, and nested abbreviations multiply them.
  static constexpr int limit = 100;

  int cycles_through(TypeId id) {
    if (const auto known = counts_.find(id); known != counts_.end()) return known->second;
    const std::optional<TypeExpr> meaning = abbreviated_type(id);
    const int count = meaning ? cycles_in(*meaning) : 0;
    return counts_[id] = count;
  }

  std::unordered_map<TypeId, int> counts_;
};

// A cycle is found at the definition that closes it. That one becomes `none`, so no later expansion can loop.
void check_abbreviation(Context& cx, const type_def::abbrev& def) {
  TypeId id = cx.scope.basic().types().find(def.name);
  const TypeExpr type = resolve_type_def_expr(cx, def.type);
  const int cycles = id->mentioned ? CycleCounter(id).cycles_in(type) : 0;
  for (int i = 0; i < cycles; ++i) cx.error(id->position) << "Definition of type " << id->name << " is circular";
  id->definition = type_definition::abbrev{cycles == 0 ? type : type_expr::none{}};
}

// Enters the chains of one step between a union and its choices. The value names pass makes them longer.
void expand_union(Context& cx, const type_def::union_& def) {
  TypeId whole = cx.scope.basic().types().find(def.name);
  std::unordered_set<TypeId> done;
  for (const Choice& choice : def.choices) {
    if (!choice) continue;
    TypeId part = lookup_type_name(cx, choice->name);
    if (part == whole) {
      cx.error(whole->position) << whole->name << " is a circular union";
      return;
    }
    if (!part) {
      cx.error(choice->pos) << "Type name " << choice->name << " is hidden, renamed, or not defined";
    } else if (!done.insert(part).second) {
      cx.error(choice->pos) << "Type name " << choice->name << " appears twice in union";
    } else {
      note_coercions_change(cx, part);
      set_up_coercions(cx, part, Coercions::joined(Coercions::step(whole, {}), part->up_coercions));
      set_down_coercions(cx, whole, Coercions::joined(Coercions::step(part, {}), whole->down_coercions));
    }
  }
}

// Only for the messages: the value names pass resolves the components again.
void check_components(Context& cx, List<Component> components) {
  for (const Component& component : components) resolve_type_def_expr(cx, component.type);
}

void check_type_def(Context& cx, TypeDef def) {
  def.match([](const type_def::sort&) {}, [&](const type_def::abbrev& abbrev) { check_abbreviation(cx, abbrev); },
            [&](const type_def::union_& union_def) { expand_union(cx, union_def); },
            [&](const type_def::record& record) { check_components(cx, record.components); },
            [&](const type_def::variant& variant) {
              for (const Variant& one : variant.variants) check_components(cx, one.components);
            });
}

void check_object_def_types(Context& cx, const ObjectDef& def) {
  ObjectId object = declared_object(cx, def);
  if (!object) return;
  if (!def.typings.empty()) object->index_type = resolve_type_expr(cx, merge_typings(def.typings).type);

  const EnvLevel level(cx, object->outer_env);
  check_class_types(cx, def.class_expr);
  object->outer_env = cx.scope.node;
}

class TypesPass : public ClassPass {
 public:
  using ClassPass::ClassPass;

 private:
  void declaration(Decl decl) override {
    if (const auto* types = decl.as<decl::type_decl>())
      for (const TypeDef def : types->defs) check_type_def(cx, def);
    if (const auto* objects = decl.as<decl::object_decl>())
      for (const ObjectDef& def : objects->defs) check_object_def_types(cx, def);
  }

  // In a chain `scheme S3(X : E) = S2(X)`, `scheme S2(X : E) = S1(X)` ..., the objects pass put the wrappers of the
  // schemes below around that of the first, and each of them gains its parameters here. The part is taken without
  // them, and each is put back when the walk meets it, so that none is copied again for every one below it.
  void instantiation(const class_::instantiation& use, SchemeId scheme) override {
    if (!around_.empty() && is_wrapper_of(around_.back(), use)) {
      cx.scope.node = put_back(around_.back(), cx.scope.node);
      around_.pop_back();
      return match_and_walk(use, scheme);
    }
    const Override<std::vector<ClassEnv>> chain(around_, take_wrappers_around(cx.scope.node, use));
    match_and_walk(use, scheme);
  }

  void match_and_walk(const class_::instantiation& use, SchemeId scheme) {
    match_params(cx, use, scheme);
    walk_scheme(scheme);
  }

  std::vector<ClassEnv> around_;  // the wrappers that the chain has yet to put back
};

}  // namespace

void check_class_types(Context& cx, Class class_expr) { TypesPass(cx).walk(class_expr); }

}  // namespace vek
