/*
 * Remembers what checking found for an expression and hands it back when the same expression is
 * typed again in the same place. KeepResults puts a table in force, keep_results enters results,
 * and kept_or_checked looks there first and checks the expression afresh on a miss, without
 * entering the answer itself. The key is the address of the expression, not its content.
 */
#include "values/kept_results.h"

#include <functional>
#include <vector>

#include "values/expressions.h"

namespace vek {
namespace {

// A name or a literal is typed again as fast as it is found.
bool worth_keeping(ValueExpr expr) {
  return !expr.is<value_expr::literal_expr, value_expr::named_val, value_expr::val_occ>();
}

TypedPlace place_here(const Context& cx, ValueExpr expr) {
  return {expr.address(), cx.scope.node.address(), cx.scope.locals.length()};
}

}  // namespace

std::size_t TypedPlaceHash::operator()(const TypedPlace& place) const {
  const std::hash<const void*> hash;
  return hash(place.expr) ^ (hash(place.level) * 31) ^ (place.depth * 1000003);
}

// own_ is filled first because keeping_ takes its address. Members are destroyed in reverse order,
// so the override ends before the table it points to.
KeepResults::KeepResults(Context& cx) {
  if (cx.conditions.kept_results) return;
  own_.emplace();
  keeping_.emplace(cx.conditions.kept_results, &*own_);
}

void keep_results(Context& cx, ValueExpr expr, const Results& results) {
  // The pointer is followed untested, so a table must be in force for an expression worth keeping.
  // A later result for the same place replaces the earlier one.
  if (worth_keeping(expr)) cx.conditions.kept_results->found.insert_or_assign(place_here(cx, expr), results);
}

Results kept_or_checked(Context& cx, ValueExpr expr) {
  if (cx.conditions.kept_results) {
    const auto kept = cx.conditions.kept_results->found.find(place_here(cx, expr));
    if (kept != cx.conditions.kept_results->found.end()) return kept->second;
  }
  return check_value_expr(cx, expr);
}

IsolatedSorts kept_tuple_sorts(Context& cx, std::span<const ValueExpr> arguments) {
  if (arguments.empty()) return {};
  const Results first = kept_or_checked(cx, arguments.front());
  if (arguments.size() == 1) return isolated_sorts_of(first);
  const IsolatedSorts first_sorts = isolated_first_sorts_of(first);
  std::vector<Results> components;
  components.reserve(arguments.size());
  components.push_back(first);
  for (const ValueExpr argument : arguments.subspan(1)) components.push_back(kept_or_checked(cx, argument));
  const BuiltProducts products = built_products(components);
  // The sorts of a cut-off product would be incomplete, so past either limit those of the first
  // argument stand, even if there are none.
  if (!products.all || products.count > IsolatedSorts::most) return first_sorts;
  const IsolatedSorts sorts = isolated_sorts_of(first_tuple_products(components, products.count));
  return sorts.empty() ? first_sorts : sorts;
}

}  // namespace vek
