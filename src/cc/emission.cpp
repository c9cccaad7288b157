#include "cc/emission.h"

#include <ostream>
#include <string>
#include <utility>

#include "cc/expr_builders.h"
#include "cc/simplify.h"
#include "pp/pretty_print.h"
#include "support/heap.h"

namespace vek {

// Conditions are only generated for a specification without errors, and at the default line length. Nothing of the
// simplified condition and its layout outlives the printing, so they take their room from a heap of their own.
void emit_confidence_condition(Context& cx, Pos pos, std::string_view label, ValueExpr condition) {
  const Heap scratch;
  const ValueExpr simplified = simplify_condition(condition);
  if (is_no_val(simplified) || is_true(simplified)) return;
  std::string heading;
  heading.reserve(1 << 10);  // and the text of the condition after it, written in one piece
  cx.diagnostics.begin_confidence_condition(pos, heading);
  heading.append("-- ").append(label) += '\n';
  std::ostream& out = cx.diagnostics.out();
  pretty_print_value_expr(out, std::move(heading), simplified, cx.options.line_length, cx.diagnostics.positions(),
                          false);
  out << '\n';
}

}  // namespace vek
