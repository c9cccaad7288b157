/*
 * Recurses through a class expression and calls the hooks of a pass, moving the scope path around
 * the halves of an `extend` so that a hook runs at the part it is about. An instantiation whose
 * scheme is found leads by default into that scheme's class; otherwise the pass is told that the
 * name is undefined.
 */
#include "env/class_pass.h"

namespace vek {
namespace {

SchemeId lookup_scheme(const Context& cx, Name name) {
  if (name_qualifier(name)) return nullptr;
  SchemeId scheme = cx.schemes.find(name_id(name));
  // A scheme that instantiates itself, even by way of another, gets null here, which ends the
  // recursion through `walk_scheme`.
  return cx.open_schemes.contains(scheme) ? nullptr : scheme;
}

}  // namespace

void ClassPass::walk(Class class_expr) {
  class_expr.match(
      [&](const class_::basic& basic) {
        before_basic(basic);
        for (const Decl decl : basic.decls) declaration(decl);
      },
      [&](const class_::extend& extend) { walk_extend(extend); },
      [&](const class_::hide& clause) {
        walk(clause.inner);
        after_hide(clause);
      },
      [&](const class_::rename& clause) {
        walk(clause.inner);
        after_rename(clause);
      },
      [&](const class_::with& clause) {
        before_with(clause);
        walk(clause.inner);
      },
      [&](const class_::instantiation& use) { walk_instantiation(use); });
}

void ClassPass::walk_extend(const class_::extend& extend) {
  before_extend();
  cx.scope.path_down_left();
  walk(extend.first);
  cx.scope.path_left_to_right();
  walk(extend.second);
  cx.scope.path_up();
  after_extend();
}

void ClassPass::walk_instantiation(const class_::instantiation& use) {
  if (SchemeId scheme = lookup_scheme(cx, use.scheme))
    instantiation(use, scheme);
  else
    undefined_scheme(use.scheme);
}

void ClassPass::walk_scheme(SchemeId scheme) {
  const OpenScheme open(cx, scheme);
  walk(scheme->class_expr);
}

ObjectId declared_object(const Context& cx, const ObjectDef& def) {
  ObjectId object = cx.scope.basic().objects().find(def.name);
  // For a second definition of O, the entry found is that of the first, whose position differs.
  return object && object->position == def.pos ? object : nullptr;
}

}  // namespace vek
