/*
 * Builds the definitions of destructors and reconstructors as expression trees, one accessor at a
 * time and on demand. A Construction makes the component entries up front; definition_of later
 * writes out the definition of one accessor and stores it in its entry. Each definition takes its
 * last parameter apart with a let over the constructor's pattern, and the patterns and occurrences
 * for this are kept in the Construction for the next accessor.
 */
#include "values/accessors.h"

#include "support/heap.h"

namespace vek {
namespace {

ValueId new_parameter(std::string_view name, TypeExpr type) {
  return new_value_id(no_position, intern_text(name), type);
}

ValueExpr occurrence(ValueId id) { return value_expr::val_occ{no_position, id}; }

Binding binding_of(ValueId id) { return binding::single{no_position, id->name}; }

// Made with the first definition that is written out, on the heap of its entry as that is, and shared by the others.
const Construction::Parts& parts_of(const Construction& construction) {
  // Both lists follow the order of the components, which replaced_arguments needs to step through
  // them side by side.
  if (!construction.parts)
    construction.parts = {
        map_list(construction.components,
                 [](ValueId component) -> Pattern { return pattern::id_pattern{no_position, component->name}; }),
        map_list(construction.components, occurrence)};
  return *construction.parts;
}

// Reads the type as a function without looking through brackets or abbreviations, so the
// constructor's entry must hold a function type directly.
const type_expr::fun& signature(const Construction& construction) {
  return construction.constructor->type.get<type_expr::fun>();
}

ValueExpr construct(const Construction& construction, List<ValueExpr> arguments) {
  return value_expr::application{no_position, occurrence(construction.constructor), {{no_position, arguments}}};
}

ValueExpr compare(const Context& cx, ValueId left, Op op, ValueExpr right) {
  return value_expr::infix_occ{no_position, occurrence(left), cx.predefined.builtin_op_id(op), {}, right};
}

// Says that the constructor has built `whole`.
ValueExpr is_constructed(const Context& cx, const Construction& construction, ValueId whole) {
  // Where a constant is the only other variant, being different from it is enough, and no
  // quantifier is needed.
  if (construction.other_constant) return compare(cx, whole, Op::neq, occurrence(construction.other_constant));
  // One y_ stands for the whole parameter: if that is a product of two types, y_ ranges over the
  // pairs.
  const ValueId argument = new_parameter("y_", signature(construction).parameter);
  const ValueExpr equal = compare(cx, whole, Op::eq, construct(construction, {occurrence(argument)}));
  return value_expr::quantified{no_position,
                                Quantifier::exists,
                                {typing::single{no_position, binding_of(argument), argument->type}},
                                Restriction{no_position, equal}};
}

// The function that takes its last parameter apart and gives `body`.
ValueDefinition make_accessor_def(const Context& cx, const Construction& construction, List<Binding> leading,
                                  ValueExpr body) {
  const ValueId whole = new_parameter("x_", signature(construction).result.type);
  const Pattern parts =
      pattern::record_occ_pattern{no_position, construction.constructor, {}, parts_of(construction).patterns};
  const LetDef take_apart =
      let_def::explicit_{no_position, let_binding::pattern{no_position, parts}, occurrence(whole)};

  // Stays empty for a total accessor, as every value of the type then comes from this constructor.
  OptPreCondition pre;
  if (construction.arrow == FunctionArrow::partial)
    pre = PreCondition{no_position, is_constructed(cx, construction, whole)};
  return value_definition::expl_fun{{{no_position, concat(leading, {binding_of(whole)})}},
                                    value_expr::let_expr{no_position, {take_apart}, body},
                                    pre};
}

// The arguments of c(x1_, z_, x3_): those after z_ are shared with every other reconstructor of c.
List<ValueExpr> replaced_arguments(const Construction& construction, ValueId component, ValueId replacement) {
  // Replacing x2_ among x1_, x2_, x3_ copies x1_, stops with x2_, x3_ in `rest`, adds z_ and ends
  // with the shared tail x3_. The component is found by its entry, not its name, and must be one
  // of the construction's, so that `rest` still starts with it when the loop stops.
  ListBuilder<ValueExpr> arguments;
  List<ValueExpr> rest = parts_of(construction).occurrences;
  for (const ValueId old : construction.components) {
    if (old == component) break;
    arguments.push_back(rest.front());
    rest = rest.tail();
  }
  arguments.push_back(occurrence(replacement));
  return arguments.finish(rest.tail());
}

ValueDefinition accessor_definition(const Context& cx, const Accessor& accessor) {
  const Construction& construction = *accessor.construction;
  if (!accessor.reconstructs) return make_accessor_def(cx, construction, {}, occurrence(accessor.component));
  const ValueId replacement = new_parameter("z_", accessor.component->type);
  return make_accessor_def(cx, construction, {binding_of(replacement)},
                           construct(construction, replaced_arguments(construction, accessor.component, replacement)));
}

List<ValueId> make_param_entries(Pos pos, List<TypeExpr> types) {
  int number = 0;
  return map_list(types, [&](TypeExpr type) { return new_value_id(pos, numbered_name("x", ++number), type); });
}

}  // namespace

// The initializer of `components` reads `with_definitions`, which works because the struct
// declares that member first.
Construction::Construction(const Context& cx, ValueId constructor, Pos pos, List<TypeExpr> types, FunctionArrow arrow,
                           ValueId other_constant)
    : constructor(constructor),
      with_definitions(cx.options.cc_enabled() && constructor),
      components(with_definitions ? make_param_entries(pos, types) : List<ValueId>{}),
      arrow(arrow),
      other_constant(other_constant) {}

// Written out on the heap of the entry: the first to ask may be a condition of one declaration, whose heap ends once
// its conditions are printed.
const ValueDefinition& definition_of(const Context& cx, ValueId value) {
  // A value that is no accessor, or whose definition is already there, is returned as it stands,
  // so each accessor is written out at most once.
  if (value->accessor && value->definition.is<value_definition::no_def>()) {
    // Must come before the definition is built, since the shared parts may be made during that
    // call too.
    const Heap::Reopen on(Heap::holding(value));
    value->definition = accessor_definition(cx, *value->accessor);
  }
  return value->definition;
}

}  // namespace vek
