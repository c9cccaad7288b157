// The boxes of names, bindings, typings and patterns.
#include "pp/box_rules.h"
#include "pp/texts.h"
#include "print/operators.h"
#include "print/render.h"

namespace vek {
namespace {

// Inside another pattern a bare name binds, so a name that is compared takes an `=`.
Box box_inner_pattern(Pattern pattern) {
  // The `=` is added here and not in box_pattern, because a name at the top of a pattern takes
  // none. In a list pattern, a compared name `c` and a binding `x` give `<.=c, x.>`. A record
  // pattern is left as it is, since its name is followed by arguments.
  const Box box = box_pattern(pattern);
  return pattern.is<pattern::name_pattern, pattern::name_occ_pattern>() ? h_box("=", {box}, "", "") : box;
}

Boxes box_inner_patterns(List<Pattern> patterns) { return map_list(patterns, box_inner_pattern); }

Box box_record_pattern(Box name, List<Pattern> patterns) {
  return hv_box({name, argument_list("(", box_inner_patterns(patterns), ")")});
}

Box box_list_pattern(List<Pattern> patterns) { return hv_box("<.", box_inner_patterns(patterns), ", ", ".>"); }

}  // namespace

Box box_name(Name name) {
  const IdOrOp id = name_id(name);
  const OptQualification qualifier = name_qualifier(name);
  const auto op = id.as_op();
  // An identifier needs no brackets, with or without a qualifier. An operator used as a name is
  // bracketed either way, but the unqualified form uses op_text and the qualified one
  // spaced_op_text inside its brackets.
  if (!op) return box_qualified_name(qualifier, id_or_op_text(id));
  if (!qualifier) return bracketed(op_text(*op));
  return box_qualified_name(qualifier, h_box("(", {spaced_op_text(*op)}, "", ")"));
}

Box box_qualified_name(OptQualification qualification, Box name) {
  // The qualifier is an object expression, so this function and box_object_expr call each other:
  // an object's name may have a qualifier of its own.
  return qualification ? h_box({box_object_expr(*qualification), name}, ".") : name;
}

OptQualification effective_qualification(OptQualification written, ObjectChain enclosing_objects) {
  // A written qualifier wins over the enclosing objects. The result is empty only if nothing was
  // written and the chain is empty too, and box_operation relies on that to decide whether an
  // operator can stand bare between its operands.
  if (written || enclosing_objects.empty()) return written;
  return obj_occ_of_last(no_position, enclosing_objects);
}

Box box_entry_name(IdOrOp name, OptQualification written, ObjectChain enclosing_objects) {
  return box_qualified_name(effective_qualification(written, enclosing_objects), id_or_op_text(name));
}

Box box_binding(Binding binding) {
  // Products nest through box_bindings, as in `(x, (y, z))`. The result type is given to match
  // because the lambdas build their boxes in different ways.
  return binding.match<Box>([](const binding::single& b) { return strip_blanks(id_or_op_text(b.id)); },
                            [](const binding::product& b) { return hv_box("(", box_bindings(b.bindings), ", ", ")"); });
}

Boxes box_bindings(List<Binding> bindings) { return map_list(bindings, box_binding); }

Box box_typing(Typing typing) {
  // Several bindings share one type: `x, y : T`. Only the type is indented, so that it stands
  // apart from the names if it moves to a line of its own.
  const Box bound = typing.match([](const typing::single& t) { return box_binding(t.binding); },
                                 [](const typing::multiple& t) { return comma_list(box_bindings(t.bindings)); });
  return hv_box({bound, indent(box_type_expr(written_type(typing)))}, " : ");
}

Boxes box_typings(List<Typing> typings) { return map_list(typings, box_typing); }

Box box_pattern(Pattern pattern) {
  using namespace pattern;
  // The parts of record, product and list patterns go through box_inner_pattern, and so does the
  // rest after `^`. Boxing them with box_pattern would lose the `=` of a compared name and make it
  // read as a new binding.
  return pattern.match<Box>(
      [](const literal_pattern& p) { return literal_text(p.literal); },
      [](const name_pattern& p) { return box_name(p.name); },
      [](const record_pattern& p) { return box_record_pattern(box_name(p.name), p.patterns); },
      [](const id_pattern& p) { return id_or_op_text(p.id); },  //
      [](const wildcard_pattern&) { return "_"; },
      [](const product_pattern& p) { return hv_box("(", box_inner_patterns(p.patterns), ", ", ")"); },
      [](const enum_list& p) { return box_list_pattern(p.patterns); },
      [](const conc_list& p) { return hv_box({box_list_pattern(p.patterns), box_inner_pattern(p.rest)}, " ^ "); },
      [](const name_occ_pattern& p) { return box_occurrence(p); },
      [](const record_occ_pattern& p) { return box_record_pattern(box_occurrence(p), p.patterns); });
}

}  // namespace vek
