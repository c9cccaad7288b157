/*
 * Enters into the current class the values that follow from a type definition, choosing a
 * `define_values` overload by the kind of definition. Variants, records and unions all come down
 * to `define_constructor` and `define_function`. The constructor is defined before its accessors,
 * because the `Construction` that they point to refers to its entry. A definition may yield null
 * instead of an entry, and each step that needs the entry tests for that.
 */
#include "values/generated_values.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "print/render.h"
#include "types/name_lookup.h"
#include "types/resolution.h"
#include "values/accessors.h"
#include "values/bindings.h"
#include "values/union_paths.h"

namespace vek {
namespace {

ValueId define_function(Context& cx, const FunctionName& name, TypeExpr parameter, FunctionArrow arrow,
                        TypeExpr result) {
  return define_value_id(cx, name.pos, name.id, type_expr::fun{parameter, arrow, {result}});
}

ValueId define_constructor(Context& cx, const FunctionName& name, List<TypeExpr> components, TypeExpr type) {
  // A single component is the parameter itself, not a product of one: `c(T)` gives T -> type,
  // while `c(T, U)` gives T >< U -> type.
  const TypeExpr parameter = components.is_singleton() ? components.front() : type_expr::product{components};
  return define_function(cx, name, parameter, FunctionArrow::total, type);
}

// What the accessors' definitions are written out from, if they will be asked for.
const Construction* shared_construction(const Construction& construction) {
  // The copy made here outlives the caller's local `construction`, and the accessors hold pointers
  // to it. Null means that no definitions are wanted, and `imply_definition` then does nothing.
  return construction.with_definitions ? make<Construction>(construction) : nullptr;
}

void imply_definition(ValueId id, const Construction* construction, ValueId component, bool reconstructs) {
  if (id && construction) id->accessor = make<Accessor>(construction, component, reconstructs);
}

// Walks three sequences in step: the components, their resolved types and, if definitions are
// wanted, their entries in the construction. The iterators must advance for each component, even
// one with neither destructor nor reconstructor, or later accessors would get the type of another
// component.
void define_component_accessors(Context& cx, TypeExpr type, List<Component> components, List<TypeExpr> types,
                                const Construction& construction) {
  const Construction* shared = shared_construction(construction);
  auto part_type = types.begin();
  auto entry = construction.components.begin();
  for (const Component& component : components) {
    const TypeExpr part = *part_type++;
    // The entries are read only when there is a shared construction; otherwise `entry` is not
    // dereferenced.
    const ValueId part_entry = shared ? *entry++ : nullptr;
    if (component.destructor)
      imply_definition(define_function(cx, *component.destructor, type, construction.arrow, part), shared, part_entry,
                       false);
    if (component.reconstructor) {
      // A reconstructor takes the new part and the old value, in that order. For `hd : T` in
      // `List`, the destructor takes List to T, and the reconstructor takes T >< List to List.
      const TypeExpr parameter = type_expr::product{{part, type}};
      imply_definition(define_function(cx, *component.reconstructor, parameter, construction.arrow, type), shared,
                       part_entry, true);
    }
  }
}

// The result is the entry of the constant or constructor, if it has one.
ValueId define_variant_values(Context& cx, TypeExpr type, const Variant& variant, FunctionArrow arrow,
                              ValueId other_constant = nullptr) {
  const OptFunctionName& name = variant.constructor;
  // Without components there is nothing to take apart: a named variant is a constant of the type
  // itself, not a function, and an unnamed one defines nothing.
  if (variant.components.empty()) return name ? define_value_id(cx, name->pos, name->id, type) : nullptr;

  // Resolved once, so that the constructor, the accessors and the construction share the same list
  // of types.
  const List<TypeExpr> types = component_types(cx, variant.components);
  const ValueId constructor = name ? define_constructor(cx, *name, types, type) : nullptr;
  define_component_accessors(cx, type, variant.components, types,
                             Construction(cx, constructor, no_position, types, arrow, other_constant));
  return constructor;
}

bool is_constant(const Variant& variant) { return variant.constructor && variant.components.empty(); }

// In `List == empty | cons(hd : T, tl : List)`, the precondition of `hd` can simply be `x_ ~= empty`.
void define_constant_and_other(Context& cx, TypeExpr type, const Variant& constant, const Variant& other) {
  // The constant is defined first even where it is written second, since the construction of the
  // other variant needs its entry. The accessors are partial because they do not apply to the
  // constant.
  const ValueId id = define_variant_values(cx, type, constant, FunctionArrow::partial);
  define_variant_values(cx, type, other, FunctionArrow::partial, id);
}

void define_values(Context& cx, TypeId id, const type_def::variant& def) {
  const TypeExpr type = type_of_type_id(id);
  // Both `empty | cons(...)` and `cons(...) | empty` are taken here. If both variants are
  // constants, the first plays the constant. A pair whose first variant has no constructor falls
  // through to the general case.
  if (def.variants.length() == 2) {
    const Variant& first = def.variants.front();
    const Variant& second = def.variants.back();
    if (is_constant(first)) return define_constant_and_other(cx, type, first, second);
    if (is_constant(second) && first.constructor) return define_constant_and_other(cx, type, second, first);
  }
  // Accessors of a lone variant apply to every value of the type and are total. Beside other
  // variants they are partial, since a value may have been built by one of those.
  const FunctionArrow arrow = def.variants.is_singleton() ? FunctionArrow::total : FunctionArrow::partial;
  for (const Variant& variant : def.variants) define_variant_values(cx, type, variant, arrow);
}

void define_values(Context& cx, TypeId id, const type_def::record& def) {
  const TypeExpr type = type_of_type_id(id);
  const List<TypeExpr> types = component_types(cx, def.components);
  // Accessors are defined only if the `mk_` constructor was, as their construction refers to it.
  // They are total because a record has a single form.
  if (const ValueId constructor = define_constructor(cx, {def.pos, make_mk_name(def.name)}, types, type))
    define_component_accessors(cx, type, def.components, types,
                               Construction(cx, constructor, no_position, types, FunctionArrow::total));
}

// A choice whose name was found, so `id` is not null. The position is that of the choice in the
// union, where messages about it belong.
struct FoundChoice {
  Pos pos;
  TypeId id;
};

// Without wildcards, and without the names that the types pass has reported.
std::vector<FoundChoice> found_choices(Context& cx, List<Choice> choices) {
  std::vector<FoundChoice> found;
  for (const Choice& choice : choices)
    if (const TypeId id = choice ? lookup_type_name(cx, choice->name) : nullptr) found.push_back({choice->pos, id});
  return found;
}

using ChoicePair = std::pair<std::size_t, std::size_t>;

// The pairs of choices whose types overlap, as (earlier, later). Only choices of one class are compared, and a choice
// of no class with every other (`overlap_class`), so that a union of many sorts holds each against itself alone.
std::vector<ChoicePair> overlapping_choices(Context& cx, std::span<const TypeExpr> types) {
  // With types 0 and 2 in one class and type 1 in none, the pairs compared are (0, 1), (0, 2) and
  // (1, 2). Were type 2 in another class, (0, 2) would be skipped.
  std::vector<ChoicePair> overlapping;
  std::map<OverlapClass, std::vector<std::size_t>> earlier_of_class;
  std::vector<std::size_t> earlier_without_class;
  const auto compare = [&](std::size_t first, std::size_t later) {
    if (types_overlap(cx, types[first], Direction::nil, types[later])) overlapping.emplace_back(first, later);
  };
  for (std::size_t later = 0; later < types.size(); ++later) {
    const std::optional<OverlapClass> overlap = overlap_class(types[later]);
    // A type without a class meets all the earlier ones here, and the later ones meet it through
    // `earlier_without_class`. It is added after the comparisons, so it is not compared with
    // itself.
    if (!overlap) {
      for (std::size_t first = 0; first < later; ++first) compare(first, later);
      earlier_without_class.push_back(later);
      continue;
    }
    std::vector<std::size_t>& of_class = earlier_of_class[*overlap];
    for (const std::size_t first : of_class) compare(first, later);
    for (const std::size_t first : earlier_without_class) compare(first, later);
    of_class.push_back(later);
  }
  return overlapping;
}

// Each pair that overlaps is reported at its later choice, the pairs in the order of their earlier choices, then of
// their later ones. The type of each choice is made once, not once for each pair.
void check_union_distinguishable(Context& cx, std::span<const FoundChoice> choices) {
  std::vector<TypeExpr> types;
  for (const FoundChoice& choice : choices) types.push_back(type_of_type_id(choice.id));
  std::vector<ChoicePair> overlapping = overlapping_choices(cx, types);
  // The pairs come grouped by their later choice. If type 0 has no class and 1 and 2 share one,
  // (1, 2) is compared before (0, 2); sorting by first and then second member restores the
  // promised order.
  std::ranges::sort(overlapping);
  for (const auto& [first, later] : overlapping) {
    const TypeId one = choices[first].id;
    const TypeId other = choices[later].id;
    cx.error(choices[later].pos) << "Types of " << print_object_path(enclosing_objects(one)) << one->name << " and "
                                 << print_object_path(enclosing_objects(other)) << other->name
                                 << " are not distinguishable";
  }
}

// For `U == A | B`, the choice A gives `U_from_A`, a total function from A to U, and `U_to_A`, a
// partial one back, since a value of U may come from B. If either cannot be defined, the function
// returns early and the step to the choice is not completed in `paths`.
void define_union_coercion(Context& cx, TypeId id, const FoundChoice& choice, UnionPaths& paths) {
  const TypeExpr type = type_of_type_id(id);
  const TypeExpr choice_type = type_of_type_id(choice.id);
  const ValueId from =
      define_constructor(cx, {choice.pos, make_from_name(id->name, choice.id->name)}, {choice_type}, type);
  if (!from) return;
  const ValueId to = define_function(cx, {choice.pos, make_to_name(id->name, choice.id->name)}, type,
                                     FunctionArrow::partial, choice_type);
  if (!to) return;
  const Construction construction(cx, from, choice.pos, {choice_type}, FunctionArrow::partial);
  const Construction* shared = shared_construction(construction);
  // The construction has one component, the value of the choice, and the coercion back is the
  // accessor that extracts it.
  imply_definition(to, shared, shared ? shared->components.front() : nullptr, false);
  paths.complete_step_to(choice.id);
}

void define_values(Context& cx, TypeId id, const type_def::union_& def) {
  const std::vector<FoundChoice> choices = found_choices(cx, def.choices);
  check_union_distinguishable(cx, choices);
  UnionPaths paths(cx, id);
  // A union that names itself as a choice gets no coercion for it, though the check above has
  // compared that choice too. The paths are finished once each choice has had its turn.
  for (const FoundChoice& choice : choices)
    if (choice.id != id) define_union_coercion(cx, id, choice, paths);
  paths.finish();
}

// Sorts and abbreviations imply no values; the overload is there because the match in
// `define_type_def_values` needs one for each kind.
void define_values(Context& /*cx*/, TypeId /*id*/, const OneOf<type_def::sort, type_def::abbrev> auto& /*def*/) {}

Ident joined_name(std::string_view first, std::string_view middle, Ident last) {
  return intern_text(std::string(first).append(middle).append(last.text()));
}

}  // namespace

void define_type_def_values(Context& cx, TypeDef def) {
  // The current scope must be a basic class that already holds the entry of the type, because the
  // definitions are built on the entry found here.
  def.match([&](const auto& d) { define_values(cx, cx.scope.basic().types().find(d.name), d); });
}

List<TypeExpr> component_types(Context& cx, List<Component> components) {
  return map_list(components, [&](const Component& component) { return resolve_type_expr(cx, component.type); });
}

Ident make_mk_name(Ident record) { return joined_name("mk", "_", record); }

Ident make_from_name(Ident union_name, Ident choice) { return joined_name(union_name.text(), "_from_", choice); }

Ident make_to_name(Ident union_name, Ident choice) { return joined_name(union_name.text(), "_to_", choice); }

}  // namespace vek
