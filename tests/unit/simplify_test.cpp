/*
 * Simplifies small conditions and compares each whole result with an expected tree. Equality sees
 * positions, so a case also fixes which node the result takes its position from. Each case holds
 * functions rather than finished trees, so that its terms are built inside the test body, after
 * the fixture has made its heap.
 */
#include "cc/simplify.h"

#include <gtest/gtest.h>

#include "ast/generic.h"
#include "cc/expr_builders.h"

namespace vek {
namespace {

using namespace value_expr;

// Two positions tell an operator from its operand: `x and false` with the false at q gives false
// at p, the operator's place, while `true implies false` gives back the right side, still at q.
constexpr Pos p{7};
constexpr Pos q{9};

// The position is fixed, so two calls give equal terms and `same(x(), x())` becomes true. An x at
// q is another term, and that equivalence stays.
ValueExpr x() { return name_expr(Pos{1}, intern_text("x")); }
ValueExpr y() { return name_expr(Pos{2}, intern_text("y")); }
ValueExpr yes(Pos pos = p) { return true_expr(pos); }
ValueExpr no(Pos pos = p) { return false_expr(pos); }
// As an operand of `and` this drops out and leaves the other side. An `or`, an equivalence, a
// quantifier or a let that holds it becomes nothing as a whole.
ValueExpr nothing() { return no_val{}; }
ValueExpr both(ValueExpr a, ValueExpr b) { return and_expr(p, a, b); }
ValueExpr either(ValueExpr a, ValueExpr b) { return ax_infix{p, a, LogicalConnective::or_, b}; }
// With false on the right this becomes the negation of the left side, at p; with false on the left
// it becomes true, at p.
ValueExpr implies(ValueExpr a, ValueExpr b) { return implies_expr(p, a, b); }
ValueExpr negated(ValueExpr a) { return ax_prefix{p, LogicalConnective::not_, a}; }
ValueExpr same(ValueExpr a, ValueExpr b) { return equivalence{p, a, b, std::nullopt}; }
// Of two nested brackets the inner one stays, with its own position. A bracket round a condition
// that becomes true gives true at the bracket's position, and one round a let disappears.
ValueExpr bracketed(ValueExpr a, Pos pos = q) { return bracket{pos, a}; }
ValueExpr let_x(ValueExpr body) {
  // A let stays even when its body becomes plain true.
  return let_expr{p, {let_binding_def(p, binding::single{p, intern_text("x")}, y())}, body};
}

// `Quantifier :- body`, with the restriction at another position than the quantifier.
ValueExpr quantified_at(Quantifier quantifier, ValueExpr body, Pos restriction = q) {
  // The simplified restriction moves from q to the quantifier's p. `all` over true becomes true
  // and `exists1` over false becomes false, but `all` over false and `exists` over true stay
  // quantified.
  return quantified{
      p, quantifier, {name_typing(p, intern_text("x"), type_expr::int_{})}, Restriction{restriction, body}};
}

struct Simplification {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  ValueExpr (*input)();
  ValueExpr (*expected)();
};

void PrintTo(const Simplification& c, std::ostream* out) { *out << c.name; }

class Simplify : public testing::TestWithParam<Simplification> {
  Heap heap_;
};

TEST_P(Simplify, GivesTheExpectedCondition) {
  const Simplification& c = GetParam();
  EXPECT_TRUE(simplify_condition(c.input()) == c.expected());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, Simplify, testing::Values(
  Simplification{"true_and", [] { return both(yes(q), x()); }, x},
  Simplification{"and_false", [] { return both(x(), no(q)); }, [] { return no(); }},
  Simplification{"nothing_and", [] { return both(nothing(), both(yes(), x())); }, x},
  Simplification{"nothing_or", [] { return either(nothing(), x()); }, nothing},
  Simplification{"or_false", [] { return either(x(), no()); }, x},
  Simplification{"implies_false", [] { return implies(x(), no()); }, [] { return negated(x()); }},
  Simplification{"true_implies_false", [] { return implies(yes(), no(q)); }, [] { return no(q); }},
  Simplification{"false_implies", [] { return implies(no(q), x()); }, [] { return yes(); }},
  Simplification{"implies_nothing", [] { return implies(x(), nothing()); }, nothing},
  Simplification{"not_true", [] { return negated(yes(q)); }, [] { return no(); }},
  Simplification{"same_sides", [] { return same(x(), x()); }, [] { return yes(); }},
  Simplification{"same_text_elsewhere", [] { return same(x(), name_expr(q, intern_text("x"))); },
                 [] { return same(x(), name_expr(q, intern_text("x"))); }},
  Simplification{"true_is_false", [] { return same(yes(q), no(q)); }, [] { return no(); }},
  Simplification{"is_nothing", [] { return same(x(), nothing()); }, nothing},
  Simplification{"all_true", [] { return quantified_at(Quantifier::all, yes(q)); }, [] { return yes(); }},
  Simplification{"all_keeps_false", [] { return quantified_at(Quantifier::all, both(yes(), no())); },
                 [] { return quantified_at(Quantifier::all, no(), p); }},
  Simplification{"exists_true_stays", [] { return quantified_at(Quantifier::exists, yes()); },
                 [] { return quantified_at(Quantifier::exists, yes(), p); }},
  Simplification{"exists_false", [] { return quantified_at(Quantifier::exists1, no(q)); }, [] { return no(); }},
  Simplification{"exists_nothing", [] { return quantified_at(Quantifier::exists, nothing()); }, nothing},
  Simplification{"always_true", [] { return ValueExpr(always{p, yes()}); }, nothing},
  Simplification{"let_true_stays", [] { return let_x(both(yes(), yes())); }, [] { return let_x(yes()); }},
  Simplification{"let_nothing", [] { return let_x(nothing()); }, nothing},
  Simplification{"nested_brackets", [] { return bracketed(bracketed(x(), p), Pos{3}); }, [] { return bracketed(x(), p); }},
  Simplification{"bracketed_true", [] { return bracketed(both(yes(), yes(p))); }, [] { return yes(q); }},
  Simplification{"bracketed_let", [] { return bracketed(let_x(x())); }, [] { return let_x(x()); }},
  Simplification{"labelled_true_stays", [] { return labelled_part(p, "l", both(x(), yes())); },
                 [] { return labelled_part(p, "l", both(x(), yes())); }},
  Simplification{"labelled_nothing", [] { return labelled_part(std::nullopt, "l", nothing()); }, nothing},
  Simplification{"untouched_inside_if", [] { return ValueExpr(if_expr{p, yes(), both(yes(), x()), {}, std::nullopt}); },
                 [] { return ValueExpr(if_expr{p, yes(), both(yes(), x()), {}, std::nullopt}); }}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace vek
