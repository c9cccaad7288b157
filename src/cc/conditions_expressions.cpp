/*
 * Builds the conditions that the domain values of a map display differ pairwise and that two
 * concurrent expressions do not interfere. For the second, both expressions are checked for their
 * effects, and the writes of each are held against what the other reads or writes. The accesses
 * found are spelled out in a label over `false`; the text helpers serve only that label.
 */
#include "cc/conditions_expressions.h"

#include <string>

#include "cc/expr_builders.h"
#include "print/operators.h"
#include "support/failure.h"
#include "types/accesses.h"
#include "values/expressions.h"

namespace vek {

using namespace value_expr;

namespace {

ValueExpr domain_values_distinct(Pos pos, ValueExpr domain, List<ValueExprPair> rest) {
  const ValueExpr first = val_infix{pos, domain, Op::neq, rest.front().domain};
  if (rest.tail().empty()) return first;
  return and_expr(pos, first, domain_values_distinct(pos, domain, rest.tail()));
}

std::string id_or_op_text(IdOrOp name) {
  return std::string(name.as_ident() ? name.as_ident()->text() : op_text(*name.as_op()));
}

// The object as the accesses of a label name it: without indices, array typings and renamings.
std::string object_expr_text(ObjectExpr object) {
  using namespace object_expr;
  return object.match(
      [](const obj_name& named) {
        // The qualifier is spelled first, by recursion, so x in B in A reads A.B.x.
        const OptQualification outer = name_qualifier(named.name);
        const std::string last = id_or_op_text(name_id(named.name));
        return outer ? object_expr_text(*outer) + "." + last : last;
      },
      [](const obj_occ& occurrence) { return std::string(occurrence.id->name.text()); },
      [](const qual_occ& occurrence) {
        return object_expr_text(occurrence.object) + "." + std::string(occurrence.id->name.text());
      },
      [](const auto& wrapped) { return object_expr_text(wrapped.object); });
}

std::string qualified_name_text(const OptQualification& qualification, Ident name) {
  const std::string text(name.text());
  return qualification ? object_expr_text(*qualification) + "." + text : text;
}

std::string access_text(ResolvedAccess access) {
  using namespace resolved_access;
  return access.match([](free) -> std::string { return "free"; }, [](any) -> std::string { return "any"; },
                      [](const qualany& all) { return object_expr_text(all.object) + ".any"; },
                      [](const variable& one) { return qualified_name_text(one.qualification, one.id->name); },
                      [](const channel& one) { return qualified_name_text(one.qualification, one.id->name); });
}

std::string accesses_text(Accesses accesses) {
  std::string text;
  for (ResolvedAccess access : accesses) text += (text.empty() ? "" : ", ") + access_text(access);
  return text;
}

// The writes of one side that the other side touches.
ValueExpr interference(std::string_view side, std::string_view other, Accesses writes, Accesses touched) {
  // Keeps only the writes that the other side touches: if the first writes x and y and the second
  // reads y, the label names y alone.
  const Accesses shared = filter_list(writes, [&](ResolvedAccess access) { return access_covered(access, touched); });
  if (shared.empty()) return no_val{};
  const std::string label = std::string(side) + " expression may write to " + accesses_text(shared) +
                            " which may be accessed by " + std::string(other);
  return labelled_part(std::nullopt, label, false_expr(no_position));
}

// Those of the first alternative. A checked expression has one.
Effects first_effects(Context& cx, ValueExpr expr) {
  // Effects come from checking the expression again; no result at all means that no typing rule
  // fits, which is not expected of an expression that was accepted before.
  const Results results = check_value_expr(cx, expr);
  if (results.empty()) no_rule_applicable();
  return results.front().effects;
}

}  // namespace

ValueExpr enum_map_condition(Pos pos, List<ValueExprPair> pairs) {
  // A single pair has nothing to differ from. Otherwise the first domain value is set against all
  // later ones and the tail is treated alike: four pairs give 3 + 2 + 1 = 6 inequalities.
  if (pairs.tail().empty()) return no_val{};
  return and_expr(pos, domain_values_distinct(pos, pairs.front().domain, pairs.tail()),
                  enum_map_condition(pos, pairs.tail()));
}

ValueExpr concurrency_condition(Context& cx, Pos pos, ValueExpr first, ValueExpr second) {
  const Effects one = first_effects(cx, first);
  const Effects two = first_effects(cx, second);
  // Reads count as touching but not as interfering. Two sides that only read x ask nothing, while
  // two that both write x give two parts, one from each side.
  const Accesses touched_by_one = union_accesses(one.reads, one.writes);
  const Accesses touched_by_two = union_accesses(two.reads, two.writes);
  return and_expr(pos, interference("first", "second", one.writes, touched_by_two),
                  interference("second", "first", two.writes, touched_by_one));
}

}  // namespace vek
