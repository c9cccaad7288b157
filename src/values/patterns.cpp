/*
 * Walks down a pattern and its type together, and binds each new name to the part of the type that
 * it meets. check_pattern picks the rule for the form of pattern; the helpers split the type into
 * parts and call it again for the patterns inside. Literals and names bind nothing and are checked
 * as expressions would be. A type whose shape does not fit is reported where the mismatch is
 * found.
 */
#include "values/patterns.h"

#include "print/render.h"
#include "types/relation.h"
#include "types/shapes.h"
#include "values/bindings.h"
#include "values/expectations.h"
#include "values/expressions.h"

namespace vek {
namespace {

void check_patterns_with_type(Context& cx, Pos pos, TypeExpr type, List<Pattern> patterns) {
  for (Pattern pattern : patterns) check_pattern(cx, pos, type, pattern);
}

// Holds `(p, q)` against the components of the type. If the type has not that shape, nothing is checked.
bool check_pattern_components(Context& cx, Pos pos, TypeExpr type, List<Pattern> patterns) {
  // A single pattern takes the whole type, even if that is a product: in `mk(p)`, p stands for the
  // full argument.
  if (patterns.is_singleton()) {
    check_pattern(cx, pos, type, patterns.front());
    return true;
  }
  const auto* product = as_product_type(cx, type, patterns.length()).as<type_expr::product>();
  // Given up before any pattern inside is visited, so no name is bound yet and the caller may
  // still bind them all in another way.
  if (!product) return false;
  // Moves in step with the patterns and is not tested for the end, so the product must have as
  // many components as there are patterns.
  auto component = product->components.begin();
  for (Pattern pattern : patterns) check_pattern(cx, pos, *component++, pattern);
  return true;
}

void report_structure(Context& cx, Pos pos, TypeExpr type) {
  cx.error(pos) << "Structure of pattern does not match structure of type " << type;
}

void check_product_pattern(Context& cx, Pos pos, TypeExpr type, List<Pattern> patterns) {
  if (!check_pattern_components(cx, pos, type, patterns)) report_structure(cx, pos, type);
}

// The meanings that are functions into the type, or into one of its choices.
Results select_constructor_results(Context& cx, const Results& meanings, TypeExpr type) {
  // Keeps the function shape in place of the type as declared, so that the caller can take the
  // function out of it without another test. The accesses of the meaning are carried along for the
  // check of purity.
  Results constructors;
  for (const Result& meaning : meanings) {
    const TypeExpr shape = as_function_type(cx, meaning.type);
    const auto* function = shape.as<type_expr::fun>();
    if (function && types_overlap(cx, function->result.type, Direction::up, type))
      constructors.push_back({shape, meaning.effects});
  }
  return constructors;
}

void check_record_pattern(Context& cx, Pos pos, TypeExpr type, const pattern::record_pattern& record) {
  const Results meanings = check_value_expr(cx, value_expr::named_val{record.pos, record.name});
  if (meanings.empty()) return;

  // Overloading is settled by the result type alone; the patterns inside play no part. Exactly one
  // candidate is followed, while none and several have messages of their own.
  const Results constructors = select_constructor_results(cx, meanings, type);
  if (constructors.size() == 1) {
    const auto& constructor = constructors.front().type.get<type_expr::fun>();
    check_pure_results(cx, pos, constructors);
    check_expected_type(cx, record.pos, plain_result(type), {constructor.result});
    // Only a full match returns here. A failed one has bound nothing, so the fallback at the end
    // does not bind a name twice.
    if (check_pattern_components(cx, record.pos, constructor.parameter, record.patterns)) return;
    cx.error(record.pos) << "Structure of pattern does not match structure of argument type " << constructor.parameter;
  } else if (constructors.empty()) {
    cx.error(record.pos) << record.name << " with possible type(s) " << print_results_or(meanings)
                         << "\ncannot give result type " << type;
  } else {
    cx.error(record.pos) << "Unresolvable overloading between types " << print_results_or(constructors);
  }
  // The names inside are still bound, so that their uses give no further messages.
  check_patterns_with_type(cx, record.pos, type_expr::any{}, record.patterns);
}

void check_list_elements(Context& cx, Pos pos, TypeExpr list, List<Pattern> elements) {
  // The element type is worked out once, and each element pattern is held against it.
  check_patterns_with_type(cx, pos, expect_list_type(cx, pos, list), elements);
}

}  // namespace

// Pattern must be a literal or a name, since whatever is not a literal is taken for a name below.
void check_constant_pattern(Context& cx, Pos pos, const Result& expected, Pattern pattern) {
  if (const auto* literal = pattern.as<pattern::literal_pattern>()) {
    check_expected_type(cx, pos, expected, {plain_result(literal_type(literal->literal))});
    return;
  }
  const auto& named = pattern.get<pattern::name_pattern>();
  // Looked up as a name in an expression would be, so an overloaded name brings all its meanings,
  // and the expected type is held against them together.
  const Results meanings = check_value_expr(cx, value_expr::named_val{named.pos, named.name});
  check_pure_results(cx, named.pos, meanings);
  check_expected_type(cx, pos, expected, meanings);
}

void check_pattern(Context& cx, Pos pos, TypeExpr type, Pattern pattern) {
  using namespace pattern;
  // Patterns are visited from left to right, and names enter the scope as they are met.
  pattern.match(
      [&](const OneOf<literal_pattern, name_pattern> auto&) {
        check_constant_pattern(cx, pos, plain_result(type), pattern);
      },
      [&](const record_pattern& record) { check_record_pattern(cx, pos, type, record); },
      [&](const id_pattern& bound) { define_value_id(cx, pos, bound.id, type); },
      [&](const product_pattern& product) { check_product_pattern(cx, pos, type, product.patterns); },
      [&](const enum_list& list) { check_list_elements(cx, list.pos, type, list.patterns); },
      [&](const conc_list& list) {
        // The elements in front take the element type, but the rest is again a list of the full
        // type: against a list of Int, each element is an Int and the rest a list of Int.
        check_list_elements(cx, list.pos, type, list.patterns);
        check_pattern(cx, pos, type, list.rest);
      },
      [&](const record_occ_pattern& record) {
        // The constructor is known already, so its parameter comes straight from the type of its
        // id, with no lookup and no choice between overloadings.
        if (const auto* constructor = record.id->type.as<type_expr::fun>())
          check_product_pattern(cx, record.pos, constructor->parameter, record.patterns);
        else
          report_structure(cx, pos, type);
      },
      [](const wildcard_pattern&) {}, [](const name_occ_pattern&) {});
}

}  // namespace vek
