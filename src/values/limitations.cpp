/*
 * Opens the local scope of a binding only after its types or its list are checked, so these cannot
 * see the names being bound, while the restriction, checked last, can.
 */
#include "values/bindings.h"
#include "values/rules.h"
#include "values/type_values.h"

namespace vek {

TypingScope::TypingScope(Context& cx, List<Typing> typings, const OptRestriction& restriction) {
  check_typings_values(cx, typings);
  // The optional lets the scope open midway through the constructor.
  scope_.emplace(cx);
  define_typings(cx, typings);
  restriction_reads = check_restriction(cx, restriction);
}

ListScope::ListScope(Context& cx, const ListLimitation& limitation) {
  const Result list = check_unique_value_expr(cx, limitation.pos, limitation.list);
  check_readonly_results(cx, limitation.pos, {&list, 1});
  list_reads = {.reads = list.effects.reads};
  const TypeExpr element = expect_list_type(cx, limitation.pos, list.type);
  scope_.emplace(cx);
  define_binding(cx, limitation.binding, element);
  restriction_reads = check_restriction(cx, limitation.restriction);
}

}  // namespace vek
