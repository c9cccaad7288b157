/*
 * Builds small syntax trees by hand and checks the conditions and type relations computed from
 * them. The helpers at the top make terms that share one position, so an expected tree can be
 * written out and compared with the result by ==. Every fixture owns a Heap that lives as long as
 * its test, and terms are made only while a test runs; the parameterized cases therefore hold
 * functions that build terms, not the terms themselves.
 */
#include <gtest/gtest.h>

#include "ast/generic.h"
#include "cc/conditions_applications.h"
#include "cc/conditions_expressions.h"
#include "cc/expr_builders.h"
#include "cc/inclusion.h"
#include "cc/maximal_types.h"

namespace vek {
namespace {

using namespace value_expr;

constexpr Pos p{5};

ValueExpr named(std::string_view text) { return name_expr(p, intern_text(text)); }
Binding bound(std::string_view text) { return binding::single{p, intern_text(text)}; }
FormalFunctionParameter group(List<Binding> bindings) { return {p, bindings}; }
ValueExpr pair(ValueExpr a, ValueExpr b) { return product{p, {a, b}}; }
// Both the callee's precondition and the body of each expected let, so the precondition has to
// come back unchanged.
ValueExpr pre() { return named("pre"); }

// let left = value in body end
ValueExpr let_in(std::string_view left, ValueExpr value, ValueExpr body) {
  // Tells bound names from free ones: in let x = b in x end the last x is the inner one and does
  // not clash with a parameter x, while in let z = x in z end the x is free and does.
  return let_expr{p, {let_binding_def(p, bound(left), value)}, body};
}

// all x : Int :- body
ValueExpr for_all_x(ValueExpr body) {
  return quantified_expr(p, Quantifier::all, {name_typing(p, intern_text("x"), type_expr::int_{})}, body);
}

// let b1 = v1, b2 = v2 in pre end
ValueExpr let_each(List<Binding> bindings, List<ValueExpr> values) {
  ListBuilder<LetDef> defs;
  auto value = values.begin();
  // Values are taken in step with the bindings and not counted, so there must be at least one for
  // each binding. A single parameter for both operands takes one value, their pair.
  for (Binding each : bindings) defs.push_back(let_binding_def(p, each, *value++));
  return let_expr{p, defs.finish(), pre()};
}

// One definition binds all names at once, so no value is read in the scope of another parameter.
// For parameters x, y and operands y, (x), the separate definitions x = y, y = (x) would make the
// second x mean the new one. Operands y, z can stay separate, as y is used before it is bound.
ValueExpr let_all(List<Binding> bindings, List<ValueExpr> values) {
  return let_expr{p, {let_binding_def(p, binding::product{p, bindings}, product{p, values})}, pre()};
}

struct OperatorCase {
  const char* name;
  List<FormalFunctionParameter> (*parameters)();
  List<ValueExpr> (*operands)();
  ValueExpr (*expected)();
};

void PrintTo(const OperatorCase& c, std::ostream* out) { *out << c.name; }

class OperatorCondition : public testing::TestWithParam<OperatorCase> {
  Heap heap_;
};

TEST_P(OperatorCondition, BindsTheParametersToTheOperands) {
  const OperatorCase& c = GetParam();
  // Position 9 differs from p, the only position in the expected trees.
  const value_definition::expl_fun callee{c.parameters(), no_val{}, PreCondition{Pos{9}, pre()}};
  EXPECT_TRUE(operator_condition(p, callee, c.operands()) == c.expected());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, OperatorCondition, testing::Values(
  OperatorCase{"group_each",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("a"), named("b")}; },
               [] { return let_each({bound("x"), bound("y")}, {named("a"), named("b")}); }},
  OperatorCase{"one_group_of_two",
               [] { return List<FormalFunctionParameter>{group({bound("a"), bound("b")})}; },
               [] { return List<ValueExpr>{named("m"), named("n")}; },
               [] { return let_each({bound("a"), bound("b")}, {named("m"), named("n")}); }},
  OperatorCase{"one_parameter_for_both",
               [] { return List<FormalFunctionParameter>{group({bound("p")})}; },
               [] { return List<ValueExpr>{named("m"), named("n")}; },
               [] { return let_each({bound("p")}, {pair(named("m"), named("n"))}); }},
  OperatorCase{"prefix",
               [] { return List<FormalFunctionParameter>{group({bound("x")})}; },
               [] { return List<ValueExpr>{named("m")}; },
               [] { return let_each({bound("x")}, {named("m")}); }},
  OperatorCase{"later_operand_names_earlier_parameter",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("y"), bracket{p, named("x")}}; },
               [] { return let_all({bound("x"), bound("y")}, {named("y"), bracket{p, named("x")}}); }},
  OperatorCase{"later_operand_binds_the_name_itself",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("a"), let_in("x", named("b"), named("x"))}; },
               [] { return let_each({bound("x"), bound("y")}, {named("a"), let_in("x", named("b"), named("x"))}); }},
  OperatorCase{"later_operand_binds_another_name",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("a"), let_in("z", named("x"), named("z"))}; },
               [] { return let_all({bound("x"), bound("y")}, {named("a"), let_in("z", named("x"), named("z"))}); }},
  OperatorCase{"later_operand_quantifies_over_the_name",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("a"), for_all_x(named("x"))}; },
               [] { return let_each({bound("x"), bound("y")}, {named("a"), for_all_x(named("x"))}); }},
  OperatorCase{"earlier_operand_names_later_parameter",
               [] { return List<FormalFunctionParameter>{group({bound("x")}), group({bound("y")})}; },
               [] { return List<ValueExpr>{named("y"), named("z")}; },
               [] { return let_each({bound("x"), bound("y")}, {named("y"), named("z")}); }}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class MapDisplay : public testing::Test {
  Heap heap_;
};

TEST_F(MapDisplay, EachDomainValueDiffersFromTheLaterOnes) {
  const auto maplet = [](std::string_view domain) { return ValueExprPair{named(domain), named("r")}; };
  const auto differ = [](std::string_view a, std::string_view b) -> ValueExpr {
    return val_infix{p, named(a), Op::neq, named(b)};
  };
  // A single value has no later one to differ from. With a, b, c the tree is grouped by the
  // earlier value: a against b and c, then b against c, then no_val for c. The range value r plays
  // no part.
  EXPECT_TRUE(enum_map_condition(p, {maplet("a")}) == ValueExpr(no_val{}));
  const ValueExpr expected =
      and_expr(p, and_expr(p, differ("a", "b"), differ("a", "c")), and_expr(p, differ("b", "c"), no_val{}));
  EXPECT_TRUE(enum_map_condition(p, {maplet("a"), maplet("b"), maplet("c")}) == expected);
}

// T0 = Nat, T1 = T0 >< T0, ...: a type of 2^40 leaves in 40 nodes, which each test must visit once.
class SharedParts : public testing::Test {
 protected:
  static TypeExpr doubled(TypeExpr leaf) {
    TypeExpr type = leaf;
    // Both halves are the same node, so each round adds one node and doubles the leaves: 2, then
    // 4, then 8. A walk that took the halves separately would need about 10^12 steps, and the test
    // would in effect never end.
    for (int i = 0; i < 40; ++i) type = type_expr::product{{type, type}};
    return type;
  }

 private:
  Heap heap_;
};

TEST_F(SharedParts, AreTestedOnce) {
  const TypeExpr naturals = doubled(type_expr::nat{});
  // The result must keep the sharing too: halves built apart would need 2^40 leaves.
  const TypeExpr widest = maximal_type(naturals);
  EXPECT_FALSE(is_maximal_type(naturals));
  EXPECT_TRUE(is_maximal_type(widest));
  // A positive answer has to cover the whole of both types, while a negative one can stop at the
  // first leaf that fails.
  EXPECT_TRUE(type_included(naturals, widest));
  EXPECT_FALSE(type_included(widest, naturals));
  EXPECT_TRUE(type_included(doubled(type_expr::int_{}), widest));
}

}  // namespace
}  // namespace vek
