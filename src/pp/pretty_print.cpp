/*
 * Builds boxes for a whole module or a single condition and hands them to print_box. A module's
 * boxes first pass through keep_comments with the source text; a condition's do not, but its
 * labels and type names are replaced while the layout runs.
 */
#include "pp/pretty_print.h"

#include <ostream>
#include <utility>

#include "pp/box_rules.h"
#include "pp/comments.h"
#include "pp/layout.h"
#include "pp/texts.h"

namespace vek {
namespace {

// Spells out a label or a type name of a condition, as the layout reaches it.
class Completion {
 public:
  Completion(const PositionTable& positions, bool expand_abbreviations)
      : positions_(positions), expand_abbreviations_(expand_abbreviations) {}

  Box operator()(Box box) const {
    if (const auto* label = box.as<box::label>()) return box_label(*label);
    if (const auto* type = box.as<box::type_name>()) return box_defined_type(*type);
    return box;
  }

 private:
  Box box_label(const box::label& label) const {
    // Without a position the text follows `-- ` directly. Being a comment, the result makes
    // layout_on_one_line give up.
    return box::line_comm{joined_text({"-- ", label.pos ? positions_.position_text(*label.pos) : "", label.text}),
                          false};
  }

  Box box_defined_type(const box::type_name& type) const {
    if (!expand_abbreviations_ || !abbreviated_type(type.id)) return type.name;
    const TypeExpr expansion = abbreviation_expansion(type.id);
    // A polymorphic expansion is not shown; otherwise the result reads `name (i.e. expansion)`.
    if (expansion.is<type_expr::poly>()) return type.name;
    return hv_box({type.name, hv_box(" (i.e. ", {box_type_expr(expansion)}, "", ")")});
  }

  const PositionTable& positions_;
  bool expand_abbreviations_;
};

}  // namespace

void pretty_print_modules(std::ostream& out, LibModule module, std::string_view source, int line_length) {
  print_box(out, keep_comments(box_modules(module), source, line_length), line_length, expand_deferred);
}

// The heading becomes print_box's `lead`, so it must consist of whole lines.
void pretty_print_value_expr(std::ostream& out, std::string heading, ValueExpr condition, int line_length,
                             const PositionTable& positions, bool errors_reported) {
  const Completion complete(positions, errors_reported);
  // Deferred boxes are expanded first, so a label or type name that this yields is still spelled
  // out.
  print_box(
      out, box_value_expr(condition), line_length, [&](Box box) { return complete(expand_deferred(box)); },
      std::move(heading));
}

}  // namespace vek
