// The boxes of type expressions and accesses.
#include <string>

#include "pp/box_rules.h"
#include "pp/texts.h"
#include "print/operators.h"
#include "print/precedence.h"

namespace vek {
namespace {

// ---- Accesses

Box box_accesses(AccessMode mode, Boxes accesses, std::string_view close) {
  // The mode and its blank open the box, and the accesses follow, separated by commas. The close
  // is left to the caller: box_access_desc passes an empty one, box_result a blank.
  return hv_box(joined_text({access_mode_text(mode), " "}), accesses, ", ", close);
}

Box box_access(Access access) {
  using namespace access;
  // A completed access is `any`, with its qualifier if it has one. Enumerated and comprehended
  // accesses hold further accesses and call this function again, so `{x, {y, z}}` nests to any
  // depth.
  return access.match(
      [](const named_access& a) { return box_name(a.name); },
      [](const enumerated_access& a) { return hv_box("{", map_list(a.accesses, box_access), ", ", "}"); },
      [](const completed_access& a) { return box_qualified_name(a.qualification, "any"); },
      [](const comprehended_access& a) {
        return hov_box("{", {box_access(a.access), indent(box_set_limitation(a.limitation))}, " | ", "}");
      });
}

Box box_access_desc(const AccessDesc& desc) { return box_accesses(desc.mode, map_list(desc.accesses, box_access), ""); }

Box box_result_desc(const ResultDesc& result) {
  const Box type = box_type_expr(result.type);
  // A result without accesses is just its type. Going on would put the separator before the type,
  // after an empty box.
  if (result.accesses.empty()) return type;
  return hv_box({hov_box(map_list(result.accesses, box_access_desc), " "), type}, " ");
}

// `free` is spelled with its namespace because the C library has a function of that name, which
// the using directive does not hide.
Box box_resolved_access(ResolvedAccess access) {
  using namespace resolved_access;
  return access.match<Box>(
      [](const resolved_access::free&) { return "free"; },  //
      [](const any&) { return "any"; },                     //
      [](const qualany& a) { return box_qualified_name(a.object, "any"); },
      [](const OneOf<variable, channel> auto& a) { return box_qualified_name(a.qualification, a.id->name.text()); });
}

Box box_result(const Result& result) {
  // Accesses are grouped in the order of access_modes, whatever the order of the effects. A mode
  // without accesses gives an empty text, and each other group ends in its own blank. The groups
  // can therefore be joined without a separator: two empty modes leave no stray blanks before the
  // type.
  const Boxes groups = map_list(access_modes, [&](AccessMode mode) -> Box {
    const Accesses accesses = result.effects[mode];
    return accesses.empty() ? "" : box_accesses(mode, map_list(accesses, box_resolved_access), " ");
  });
  return hv_box({hov_box(groups), box_type_expr(result.type)});
}

// ---- Types

Box box_type_operand(TypeExpr type, int level) {
  const Box box = box_type_expr(type);
  // Brackets are added unless the type's precedence is below the level. A product that is not
  // below element_level becomes `(Int >< Bool)-list`; without the brackets the suffix would belong
  // to `Bool` alone.
  return type_prec_below(type, level) ? box : bracketed(box);
}

Box box_product(List<TypeExpr> components) {
  return hv_box(map_list(components, [](TypeExpr type) { return box_type_operand(type, component_level); }), " >< ");
}

Box box_collection(TypeExpr element, Box suffix) { return hv_box({box_type_operand(element, element_level), suffix}); }

// Only the domain is tested for brackets. The range is taken as it is, so an arrow in the range
// reads on to the right: `A -m-> B -m-> C`. It arrives as a finished box because map ranges,
// result descriptions and resolved results are boxed by different functions.
Box box_arrow(TypeExpr domain, std::string_view arrow, Box range) {
  return hov_box({box_type_operand(domain, domain_level), indent(range)}, arrow);
}

}  // namespace

// The result type is given to match because some lambdas return string literals and others boxes.
// `time` is spelled with its namespace because the C library has a function of that name. A
// defined type also keeps its id beside its text, in a box::type_name. The digits of a poly come
// from a temporary string, which is gone when the expression ends, so they pass through keep_text.
Box box_type_expr(TypeExpr type) {
  using namespace type_expr;
  // clang-format off
  return type.match<Box>(
      [](const unit&) { return "Unit"; },
      [](const bool_&) { return "Bool"; },
      [](const int_&) { return "Int"; },
      [](const nat&) { return "Nat"; },
      [](const real&) { return "Real"; },
      [](const text&) { return "Text"; },
      [](const char_&) { return "Char"; },
      [](const type_expr::time&) { return "Time"; },
      [](const defined& t) { return box::type_name{box_occurrence(t), t.id}; },
      [](const named_type& t) { return box_name(t.name); },
      [](const product& t) { return box_product(t.components); },
      [](const fin_set& t) { return box_collection(t.element, "-set"); },
      [](const infin_set& t) { return box_collection(t.element, "-infset"); },
      [](const fin_list& t) { return box_collection(t.element, "-list"); },
      [](const infin_list& t) { return box_collection(t.element, "-inflist"); },
      [](const fin_map& t) { return box_arrow(t.domain, " -m-> ", box_type_expr(t.range)); },
      [](const infin_map& t) { return box_arrow(t.domain, " -~m-> ", box_type_expr(t.range)); },
      [](const function& t) { return box_arrow(t.parameter, spaced(arrow_text(t.arrow)), box_result_desc(t.result)); },
      [](const fun& t) { return box_arrow(t.parameter, spaced(arrow_text(t.arrow)), box_result(t.result)); },
      [](const subtype& t) {
        return hv_box("{| ", {box_typing(t.typing), box_restriction(t.restriction)}, " :- ", " |}");
      },
      [](const bracket& t) { return bracketed(box_type_expr(t.type)); },
      [](const any&) { return "any"; },
      [](const none&) { return "none"; },
      [](const poly& t) { return h_box("poly(", {keep_text(std::to_string(t.number))}, "", ")"); });
  // clang-format on
}

}  // namespace vek
