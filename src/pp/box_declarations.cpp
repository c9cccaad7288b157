// The boxes of declarations and of the definitions in them.
#include "pp/box_rules.h"
#include "pp/texts.h"

namespace vek {
namespace {

// ---- Types

Box box_component(const Component& component) {
  Box box = box_type_expr(component.type);
  // The reconstructor is added first, so that it falls inside the indented part after the
  // destructor: `d : T <-> r`. With neither, the type stands alone.
  if (component.reconstructor) box = hv_box({box, id_or_op_text(component.reconstructor->id)}, " <-> ");
  if (component.destructor) box = hv_box({id_or_op_text(component.destructor->id), indent(box)}, " : ");
  return box;
}

Box box_variant(const Variant& variant) {
  const Box constructor = variant.constructor ? id_or_op_text(variant.constructor->id) : "_";
  // A constructor without components is written without brackets; with two it reads like `node(d :
  // T, E)`.
  if (variant.components.empty()) return constructor;
  return hv_box({constructor, i_box("(", {hov_box(map_list(variant.components, box_component), ", ")}, "", ")")});
}

Box box_choice(const Choice& choice) { return choice ? box_name(choice->name) : "_"; }

Box box_type_def(TypeDef def) {
  using namespace type_def;
  return def.match<Box>(
      [](const sort& d) { return d.name.text(); },
      [](const abbrev& d) { return hv_box({d.name.text(), indent(box_type_expr(d.type))}, " = "); },
      [](const variant& d) {
        return hov_box({d.name.text(), indent(hov_box(map_list(d.variants, box_variant), " | "))}, " == ");
      },
      [](const record& d) {
        // Components have no visible separator, only a gap, which the layout may drop where a line
        // ends.
        return hv_box({d.name.text(), indent(hov_box(map_list(d.components, box_component), soft_gap))}, " :: ");
      },
      [](const union_& d) {
        // Choices are filled into lines, whereas the variants above go one below the other as soon
        // as they do not all fit on one line.
        return hv_box({d.name.text(), indent(hv_box(map_list(d.choices, box_choice), " | "))}, " = ");
      });
}

// ---- Values

Box box_formal_parameter(const FormalFunctionParameter& group) {
  return argument_list("(", box_bindings(group.bindings), ")");
}

Box box_formal_application(const FormalFunctionApplication& formal) {
  const std::string_view name = id_or_op_text(formal.id);
  // Each group of parameters gets brackets of its own, so a function with two groups reads
  // `f(a)(b)`.
  if (formal.id.as_ident()) return hv_box(map_list(formal.groups, box_formal_parameter).prepended(name));
  // For an operator only the first group is read, and it must exist: its bindings are the
  // operands.
  const Boxes operands = box_bindings(formal.groups.front().bindings);
  // A single operand comes after the operator, which serves as the open text. With two, the
  // operator is the separator between them.
  return operands.is_singleton() ? hv_box(name, operands, "", "") : hv_box(operands, name);
}

Box box_value_def(ValueDef def) {
  using namespace value_def;
  // Every form begins with the typing. A value goes on from it after `=` or `:-`, while a function
  // puts its own definition below it.
  const Box typed = box_typing(defined_typing(def));
  return def.match(
      [&](const value_def::typing&) { return typed; },
      [&](const exp_val& d) { return hv_box({typed, indent(box_value_expr(d.value))}, " = "); },
      [&](const imp_val& d) { return hv_box({typed, indent(box_restriction(d.restriction))}, " :- "); },
      [&](const exp_fun& d) {
        return v_box({typed, box_equivalence(box_formal_application(d.formal), d.body, d.pre)});
      },
      [&](const imp_fun& d) { return v_box({typed, box_post(box_formal_application(d.formal), d.post, d.pre)}); });
}

// A blank line sets a function definition off from both its neighbours.
Boxes box_value_defs(List<ValueDef> defs) {
  ListBuilder<Box> boxes;
  bool value_def_seen = false;
  bool after_fun_def = false;
  for (ValueDef def : defs) {
    const bool is_function = def.is<value_def::exp_fun, value_def::imp_fun>();
    const Box box = box_value_def(def);
    // The blank line and the definition make one item, because the list around them writes a comma
    // after each item but the last; as an item of its own, the blank line would get a comma too.
    // For a value v, functions f and g and a value w, blank lines come before f, g and w. A
    // function that comes first has none above it.
    boxes.push_back(after_fun_def || (is_function && value_def_seen) ? v_box({blank_line, box}) : box);
    value_def_seen = true;
    after_fun_def = is_function;
  }
  return boxes.finish();
}

// ---- Variables and channels

Box box_typed_names(const TypedNames& def) {
  const Boxes names = map_list(def.names, [](Ident name) { return Box(name.text()); });
  const Box type = indent(box_type_expr(def.type));
  if (names.is_singleton()) return hv_box({names.front(), type}, " : ");
  // Several names and their type share one line, `a, b : T`, or else the type goes below the
  // names.
  return hov_box({comma_list(names), type}, " : ");
}

Box box_variable_def(VariableDef def) {
  const Box typed = box_typed_names(typed_names(def));
  const auto* single = def.as<variable_def::single>();
  // Only a single variable can have an initial value; every other definition is finished with its
  // names and type.
  if (!single || !single->initialisation) return typed;
  return hv_box({typed, indent(box_value_expr(*single->initialisation))}, " := ");
}

Box box_channel_def(ChannelDef def) { return box_typed_names(typed_names(def)); }

// ---- Declarations

Box declaration(Box keyword, Box defs) { return hov_box({keyword, indent(defs)}, " "); }

Box box_decl(Decl decl) {
  using namespace decl;
  // The definitions share one line if all of them fit, and otherwise each starts a line, with a
  // comma after all but the last.
  const auto each = [](auto defs, auto box_def) { return hov_box(map_list(defs, box_def), ", "); };
  return decl.match([&](const type_decl& d) { return declaration("type", each(d.defs, box_type_def)); },
                    [&](const value_decl& d) { return declaration("value", v_box(box_value_defs(d.defs), ",")); },
                    [&](const variable_decl& d) { return declaration("variable", each(d.defs, box_variable_def)); },
                    [&](const channel_decl& d) { return declaration("channel", each(d.defs, box_channel_def)); },
                    [&](const object_decl& d) { return declaration("object", each(d.defs, box_inner_object_def)); },
                    [&](const axiom_decl& d) { return declaration("axiom", each(d.defs, box_axiom_def)); });
}

}  // namespace

// Expands the given box only, without looking inside it: a deferred box within the result stays
// deferred until it is passed here itself. A box of any other kind comes back unchanged, so the
// caller need not test for it.
Box expand_deferred(Box box) {
  if (const auto* deferred = box.as<box::deferred_decl>()) return box_decl(deferred->decl);
  if (const auto* deferred = box.as<box::deferred_value>()) return box_value_expr(deferred->value);
  return box;
}

Boxes box_decls(List<Decl> decls) {
  ListBuilder<Box> boxes;
  for (; !decls.empty(); decls = decls.tail()) {
    // This holds just the declaration; its boxes are built when `expand_deferred` is called on it,
    // so a long module costs little here.
    boxes.push_back(box::deferred_decl{decls.front()});
    // Blank lines stand only between declarations: three declarations give five boxes, and an
    // empty list gives none.
    if (!decls.is_singleton()) boxes.push_back(blank_line);
  }
  return boxes.finish();
}

Box box_axiom_def(const AxiomDef& def) {
  const Box axiom = box_value_expr(def.axiom);
  // A named axiom has `[name]` on a line of its own, with the indented expression below; one
  // without a name is the expression alone.
  return def.name ? v_box({h_box("[", {def.name->text()}, "", "]"), indent(axiom)}) : axiom;
}

}  // namespace vek
