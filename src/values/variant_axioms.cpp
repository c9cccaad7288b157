/*
 * Declares the axioms implied by a variant, record or union definition. The definition is first
 * brought into the form of a list of variants, from which a recipe is made for each axiom and
 * attached to a new axiom id. The axiom's text is not built here.
 */
#include "values/variant_axioms.h"

#include <algorithm>
#include <string>

#include "types/name_lookup.h"
#include "values/generated_values.h"

namespace vek {
namespace {

List<Variant> union_as_variants(Context& cx, const type_def::union_& def) {
  ListBuilder<Variant> variants;
  for (const Choice& choice : def.choices) {
    // An empty choice is a wildcard and becomes a variant without a constructor, which later rules
    // out the induction axiom. A choice whose name is not found is left out.
    if (!choice) {
      variants.push_back({def.pos, {}, {}});
    } else if (const TypeId id = lookup_type_name(cx, choice->name)) {
      const Component component{
          def.pos, FunctionName{def.pos, make_to_name(def.name, id->name)}, type_of_type_id(id), {}};
      variants.push_back({def.pos, FunctionName{def.pos, make_from_name(def.name, id->name)}, {component}});
    }
  }
  return variants.finish();
}

List<Variant> as_variants(Context& cx, TypeDef def) {
  return def.match<List<Variant>>(
      [](const type_def::variant& variant) { return variant.variants; },
      [](const type_def::record& record) -> List<Variant> {
        return {{record.pos, FunctionName{record.pos, make_mk_name(record.name)}, record.components}};
      },
      [&](const type_def::union_& choices) { return union_as_variants(cx, choices); },
      [](const auto&) { return List<Variant>{}; });
}

// An axiom quantifies over the components, so what is wrong with their types is an error of the axiom too.
AxiomId make_axiom(Context& cx, Pos pos, std::string_view suffix, const VariantAxiom& recipe) {
  for (const Variant& variant : recipe.variants)
    if (variant.constructor) component_types(cx, variant.components);
  // For a type T the suffix gives names such as `T_disjointness_axiom`.
  const AxiomId axiom = new_axiom_id(pos, intern_text(std::string(recipe.type->name.text()).append(suffix)));
  axiom->implied = make<VariantAxiom>(recipe);
  return axiom;
}

}  // namespace

void make_variant_axioms(Context& cx, TypeDef def) {
  const List<Variant> variants = as_variants(cx, def);
  // Other kinds of definition end here, as does a union with no usable choice; `variants.front()`
  // below relies on it.
  if (variants.empty()) return;
  const auto [pos, name] = def.match([](const auto& d) { return std::pair(d.pos, d.name); });
  // The type is looked up once for both recipes and must already be entered, since make_axiom
  // reads its name.
  const auto recipe = [&, pos = pos, type = cx.scope.basic().types().find(name)](VariantAxiom::Kind kind) {
    return VariantAxiom{kind, pos, type, variants, cx.scope, cx.param_env};
  };

  // Made before the induction axiom is declared, so that its recipe takes the scope without that
  // entry, though it is itself declared last.
  const AxiomId disjointness = make_axiom(cx, pos, "_disjointness_axiom", recipe(VariantAxiom::Kind::disjointness));
  // A wildcard stands for further constructors, so nothing follows from the known ones alone.
  if (std::ranges::all_of(variants, [](const Variant& variant) { return variant.constructor.has_value(); }))
    cx.scope.declare(make_axiom(cx, variants.front().pos, "_induction_axiom", recipe(VariantAxiom::Kind::induction)));
  cx.scope.declare(disjointness);
}

}  // namespace vek
