// The boxes of modules, class expressions and object expressions.
#include "pp/box_rules.h"
#include "pp/texts.h"

namespace vek {
namespace {

// A plain item is its name alone; a disambiguated one adds the type, as `f : Int`. The name is
// boxed first because both forms begin with it.
Box box_defined_item(DefinedItem item) {
  const Box name = id_or_op_text(item_id(item));
  const auto* typed = item.as<defined_item::disamb>();
  return typed ? h_box({name, box_type_expr(typed->type)}, " : ") : name;
}

// The new name stands before the old one, so a pair with new item `b` and old item `a` reads `b
// for a`.
Box box_rename_pair(const RenamePair& pair) {
  return hv_box({box_defined_item(pair.new_item), box_defined_item(pair.old_item)}, " for ");
}

Boxes box_rename_pairs(List<RenamePair> pairs) { return map_list(pairs, box_rename_pair); }

Boxes box_object_exprs(List<ObjectExpr> objects) { return map_list(objects, box_object_expr); }

// ---- Classes

Box box_class(const class_::basic& c) { return clause("class", hov_box(box_decls(c.decls), " "), "end"); }

Box box_class(const class_::extend& c) {
  return hv_box({clause("extend", box_class_expr(c.first), "with"), box_class_expr(c.second)}, " ");
}

// Hidden items go through box_defined_item, so a type that tells apart two items of one name is
// kept, as in `hide f : Int, g in C`.
Box box_class(const class_::hide& c) {
  return hv_box({clause("hide", comma_list(map_list(c.items, box_defined_item)), "in"), box_class_expr(c.inner)}, " ");
}

Box box_class(const class_::rename& c) {
  return hov_box({clause("use", comma_list(box_rename_pairs(c.pairs)), "in"), box_class_expr(c.inner)}, " ");
}

Box box_class(const class_::with& c) {
  return hov_box({clause("with", comma_list(box_object_exprs(c.objects)), "in"), box_class_expr(c.inner)}, " ");
}

Box box_class(const class_::instantiation& c) {
  // A scheme without actuals is its bare name, with no empty `()` after it. With actuals it reads
  // `S(A, B)`.
  if (c.actuals.empty()) return box_name(c.scheme);
  return hv_box({box_name(c.scheme), argument_list("(", box_object_exprs(c.actuals), ")")});
}

// ---- Definitions

// The S(X : C) or O[i : T] that is being defined.
Box box_heading(Ident name, std::string_view open, Boxes parameters, std::string_view close) {
  // Without parameters the brackets go too: `O`, not `O[]`. The caller picks the brackets, round
  // for schemes and square for objects.
  if (parameters.empty()) return name.text();
  return h_box({name.text(), argument_list(open, parameters, close)});
}

// The two sides of the colon, shared by box_object_def and box_inner_object_def. Those two differ
// in the kind of box they put around the sides, so a change here shows both in object modules and
// in scheme parameters.
Boxes object_def_sides(const ObjectDef& def) {
  return {box_heading(def.name, "[", box_typings(def.typings), "]"), indent(box_class_expr(def.class_expr))};
}

Box box_scheme_def(const SchemeDef& def) {
  const Box heading = box_heading(def.name, "(", map_list(def.parameters, box_inner_object_def), ")");
  return h_box({heading, indent(box_class_expr(def.class_expr))}, " = ");
}

Box box_object_def(const ObjectDef& def) { return h_box(object_def_sides(def), " : "); }

Box box_theory_def(const TheoryDef& def) {
  // An empty theory is handled apart, so that it stays on one line as `T : axiom end` and no empty
  // axiom list is laid out between the keywords.
  if (def.axioms.empty()) return h_box({def.name.text(), h_box("axiom", {}, "", " end")}, " : ");
  const Box axioms = v_box(map_list(def.axioms, box_axiom_def), ", ");
  return h_box({def.name.text(), v_box({"axiom", indent(axioms), "end"})}, " :");
}

Box box_devt_relation_def(const DevtRelationDef& def) {
  // The implementing module comes first and the implemented one second, as in `D(A for B) :
  // relation`. Swapping them would turn the relation around.
  const Box modules = h_box("(", {def.implementing.text(), def.implemented.text()}, " for ", ")");
  return hov_box({h_box({def.name.text(), modules}), indent(box_value_expr(def.relation))}, " : ");
}

// The file `./.vek` has an empty module name, and its directory alone would not be a path.
Box box_context_item(ContextItem item) {
  const std::string_view name = item->module.text();
  // A directory `./` with an empty name gives `./.`, and with the name `M` it gives `./M`.
  return joined_text({item->directory, name.empty() ? "." : name});
}

}  // namespace

Box box_modules(LibModule module) {
  using namespace lib_module;
  // Each alternative yields two boxes, the keyword and the definition, which are then joined by
  // one blank. Boxes is named in every lambda so that all of them return the same type.
  const Boxes words =
      module.match([](const scheme& m) { return Boxes{"scheme", box_scheme_def(m.def)}; },
                   [](const object& m) { return Boxes{"object", box_object_def(m.def)}; },
                   [](const theory& m) { return Boxes{"theory", box_theory_def(m.def)}; },
                   [](const devt_relation& m) { return Boxes{"devt_relation", box_devt_relation_def(m.def)}; });
  const Box definition = h_box(words, " ");
  const List<ContextItem> context = module_context(module);
  // A module without context is its definition alone. Otherwise the context list and a blank line
  // come before it, and the list has to come first because the boxes follow the order of the
  // source text.
  if (context.empty()) return definition;
  return v_box({comma_list(map_list(context, box_context_item)), blank_line, definition});
}

Box box_inner_object_def(const ObjectDef& def) { return hov_box(object_def_sides(def), " : "); }

Box box_class_expr(Class class_expr) {
  // The overload of box_class is picked by the constructor, so a new class constructor needs an
  // overload of its own. Nested classes come back through this function.
  return class_expr.match([](const auto& c) { return box_class(c); });
}

Box box_object_expr(ObjectExpr object) {
  using namespace object_expr;
  // An obj_occ has no written qualifier, so nullopt is passed and the enclosing objects supply
  // one. That qualifier is boxed by this same function. A qual_occ carries its object itself, and
  // its enclosing objects are not consulted.
  return object.match(
      [](const obj_name& o) { return box_name(o.name); },
      [](const obj_appl& o) {
        return hv_box({box_object_expr(o.object), argument_list("[", box_value_exprs(o.indices), "]")});
      },
      [](const obj_array& o) {
        return hov_box("[|", {comma_list(box_typings(o.typings)), indent(box_object_expr(o.object))}, " :- ", "|]");
      },
      [](const obj_fit& o) {
        return hv_box({box_object_expr(o.object), argument_list("{", box_rename_pairs(o.renamings), "}")});
      },
      [](const obj_occ& o) { return box_entry_name(o.id->name, std::nullopt, enclosing_objects(o.id)); },
      [](const qual_occ& o) { return box_qualified_name(o.object, o.id->name.text()); });
}

}  // namespace vek
