#include "driver/check_modules.h"

#include "cc/generate.h"
#include "driver/module_order.h"
#include "objects/objects_pass.h"
#include "objects/outside_view.h"
#include "types/types_pass.h"
#include "values/bindings.h"
#include "values/passes.h"

namespace vek {
namespace {

void announce_start(Context& cx, std::string_view activity, Ident name) {
  cx.diagnostics.note() << activity << ' ' << name << " ... ";
}

void announce_end(Context& cx, std::string_view outcome, Ident name) {
  cx.diagnostics.note() << outcome << ' ' << name;
}

Level level_of(bool is_top) { return is_top ? Level::top : Level::lower; }

// The formal parameters are checked as if they were the objects of a class.
Declarations<ObjectId> check_scheme_params(Context& cx, const SchemeDef& def, bool is_top) {
  if (def.parameters.empty()) return {};
  const Class parameters = class_::basic{{decl::object_decl{def.pos, def.parameters}}};
  const EnvLevel level(cx);
  check_class(cx, parameters);
  generate_confidence_conditions(cx, parameters, level_of(is_top));
  return cx.scope.basic().objects();
}

// Nothing that the check of a library scheme's class builds is kept, since the class is checked again wherever the
// scheme is instantiated. In a chain of schemes, each with an object of the one before, that is what keeps the memory
// of the one at depth n, which is checked with the n classes below it, from staying on with that of all the others.
void check_library_scheme_class(Context& cx, Class class_expr) {
  constexpr std::size_t first_block_size = std::size_t{64} << 10;
  const ScratchHeap scratch(cx, first_block_size);
  check_class(cx, class_expr);
}

// Confidence conditions need the class of a library scheme only as it is instantiated, and it is checked there.
void check_module(Context& cx, const SchemeDef& def, bool is_top) {
  const bool load_only = !is_top && cx.options.cc_enabled();
  announce_start(cx, load_only ? "Loading" : "Checking", def.name);
  const Override parameters(cx.param_env, check_scheme_params(cx, def, is_top));
  if (is_top)
    check_class(cx, def.class_expr);
  else if (!load_only)
    check_library_scheme_class(cx, def.class_expr);
  announce_end(cx, load_only ? "Loaded" : "Finished", def.name);
  if (is_top) return generate_confidence_conditions(cx, def.class_expr, Level::top);

  if (!cx.options.cc_full()) cx.conditions.settled_schemes.insert(def.name);
  cx.schemes =
      cx.schemes.with(make<SchemeEntry>(def.pos, def.name, to_list(cx.param_env.oldest_first()), def.class_expr));
}

void check_module(Context& cx, const ObjectDef& def, bool is_top) {
  announce_start(cx, "Checking", def.name);
  const ObjectId object = new_object_id(def.pos, def.name);
  define_class_objects(cx, def.class_expr);
  check_class_types(cx, def.class_expr);

  // The index names of an array get a level of their own, around the class.
  object->outer_env = std::exchange(cx.scope.node, empty_basic_env());
  if (!def.typings.empty()) object->index_type = define_typing(cx, merge_typings(def.typings));
  object->inner_env = cx.scope.node;

  const EnvLevel level(cx, object->outer_env);
  define_class_values(cx, def.class_expr);
  check_class_values(cx, def.class_expr);
  announce_end(cx, "Finished", def.name);
  generate_confidence_conditions(cx, def.class_expr, level_of(is_top));
  if (is_top) return;

  object->outer_env = cx.scope.node;
  instantiate_env_for_object(object);
  cx.global_objects = cx.global_objects.with(object);
}

// A theory is checked as a class that has nothing but its axioms. Only -cc asks for the conditions of one in the
// context.
void check_module(Context& cx, const TheoryDef& def, bool is_top) {
  announce_start(cx, "Checking", def.name);
  const Class axioms = class_::basic{{decl::axiom_decl{def.pos, def.axioms}}};
  check_class(cx, axioms);
  announce_end(cx, "Finished", def.name);
  if (is_top || cx.options.cc_full()) generate_confidence_conditions(cx, axioms, level_of(is_top));
}

void check_module(Context& cx, const DevtRelationDef& def, bool is_top) {
  check_module(cx, TheoryDef{def.pos, def.name, {{def.pos, std::nullopt, def.relation}}}, is_top);
}

void check_in_own_scope(Context& cx, LibModule module, bool is_top) {
  const ScopeSwitch fresh(cx, Scope{});
  module.match([&](const auto& m) { check_module(cx, m.def, is_top); });
}

}  // namespace

void check_modules(Context& cx, LibModule top, List<LibModule> library) {
  for_each_in_dependency_order(library, [&](LibModule module) { check_in_own_scope(cx, module, /*is_top=*/false); });
  check_in_own_scope(cx, top, /*is_top=*/true);
}

}  // namespace vek
