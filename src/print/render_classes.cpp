/*
 * Writes declarations and class expressions as one line of VEK for messages. A class writes its
 * declarations, each declaration writes its keyword and passes its definitions to the `write_def`
 * overload for their type, and an object definition leads back to a class, so nesting is handled
 * by recursion. Optional parts bring their own blanks or brackets and leave no trace when absent.
 */
#include "print/pieces.h"
#include "print/render.h"

namespace vek {
namespace {

// ---- Type definitions

void write_component(std::ostream& out, const Component& component) {
  // With both names present this gives `d : Int <-> r`; either side can be missing without the
  // other.
  if (component.destructor) out << component.destructor->id << " : ";
  out << component.type;
  if (component.reconstructor) out << " <-> " << component.reconstructor->id;
}

void write_variant(std::ostream& out, const Variant& variant) {
  if (variant.constructor)
    out << variant.constructor->id;
  else
    out << '_';
  // A constructor without components stands alone, with no empty brackets.
  if (!variant.components.empty()) out << '(' << joined(variant.components, ", ", write_component) << ')';
}

void write_choice(std::ostream& out, const Choice& choice) {
  if (choice)
    out << choice->name;
  else
    out << '_';
}

void write_def(std::ostream& out, TypeDef def) {
  using namespace type_def;
  // A variant definition has `==` and a union `=`, though both separate their alternatives with a
  // bar. The components of a record have just a blank between them.
  def.match([&](const sort& d) { out << d.name; },  //
            [&](const abbrev& d) { out << d.name << " = " << d.type; },
            [&](const variant& d) { out << d.name << " == " << joined(d.variants, " | ", write_variant); },
            [&](const record& d) { out << d.name << " :: " << joined(d.components, " ", write_component); },
            [&](const union_& d) { out << d.name << " = " << joined(d.choices, " | ", write_choice); });
}

// ---- Other definitions

std::ostream& operator<<(std::ostream& out, const FormalFunctionApplication& formal) {
  // An operator is written as it is applied: two bindings give `x + y`, one gives `card s`. Only
  // the first group is read, and it must exist and hold a binding, since `front` and `back` are
  // taken unchecked.
  if (formal.id.as_op()) {
    const List<Binding> operands = formal.groups.front().bindings;
    if (!operands.is_singleton()) out << operands.front() << ' ';
    return out << formal.id << ' ' << operands.back();
  }
  out << formal.id;
  // One pair of brackets for each group, so a curried function keeps its form: `f(x, y)(z)`.
  for (const FormalFunctionParameter& group : formal.groups) out << '(' << joined(group.bindings) << ')';
  return out;
}

void write_def(std::ostream& out, ValueDef def) {
  // Every kind of value definition starts with its typing, and a plain typing ends there. The
  // others add to it, as in `f : Int -> Int f(x) is x + 1`. Restriction, post-condition and
  // pre-condition begin with a blank themselves, so none is written before them.
  out << defined_typing(def);
  def.match([](const value_def::typing&) {},  //
            [&](const value_def::exp_val& d) { out << " = " << d.value; },
            [&](const value_def::imp_val& d) { out << if_any(d.restriction); },
            [&](const value_def::exp_fun& d) { out << ' ' << d.formal << " is " << d.body << if_any(d.pre); },
            [&](const value_def::imp_fun& d) { out << ' ' << d.formal << d.post << if_any(d.pre); });
}

void write_typed_names(std::ostream& out, const TypedNames& def) { out << joined(def.names) << " : " << def.type; }

void write_def(std::ostream& out, VariableDef def) {
  write_typed_names(out, typed_names(def));
  // Only a single variable can have an initial value; several names that share a type end after
  // the type.
  const auto* single = def.as<variable_def::single>();
  if (single && single->initialisation) out << " := " << *single->initialisation;
}

void write_def(std::ostream& out, ChannelDef def) { write_typed_names(out, typed_names(def)); }

void write_def(std::ostream& out, const ObjectDef& def) {
  out << def.name << enclosed_if_any('[', def.typings, ']') << " : " << def.class_expr;
}

void write_def(std::ostream& out, const AxiomDef& def) {
  if (def.name) out << '[' << *def.name << "] ";
  out << def.axiom;
}

// The lambda is needed because `write_def` names a set of overloads, which cannot be passed as one
// argument. An overload for a further kind of definition belongs above this template, where the
// lookup of the name finds it.
template <class Def>
auto definitions(List<Def> defs) {
  return joined(defs, ", ", [](std::ostream& out, const Def& def) { write_def(out, def); });
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Decl decl) {
  using namespace decl;
  decl.match([&](const type_decl& d) { out << "type " << definitions(d.defs); },
             [&](const value_decl& d) { out << "value " << definitions(d.defs); },
             [&](const variable_decl& d) { out << "variable " << definitions(d.defs); },
             [&](const channel_decl& d) { out << "channel " << definitions(d.defs); },
             [&](const object_decl& d) { out << "object " << definitions(d.defs); },
             [&](const axiom_decl& d) { out << "axiom " << definitions(d.defs); });
  return out;
}

std::ostream& operator<<(std::ostream& out, Class class_expr) {
  // An instantiation without actual parameters is just the name of its scheme, with no brackets
  // after it.
  class_expr.match([&](const class_::basic& c) { out << "class " << joined(c.decls) << " end"; },
                   [&](const class_::extend& c) { out << "extend " << c.first << " with " << c.second; },
                   [&](const class_::hide& c) { out << "hide " << joined(c.items) << " in " << c.inner; },
                   [&](const class_::rename& c) { out << "use " << joined(c.pairs) << " in " << c.inner; },
                   [&](const class_::with& c) { out << "with " << joined(c.objects) << " in " << c.inner; },
                   [&](const class_::instantiation& c) { out << c.scheme << enclosed_if_any('(', c.actuals, ')'); });
  return out;
}

}  // namespace vek
