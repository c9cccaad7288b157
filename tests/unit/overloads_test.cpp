/*
 * Checks how an applied type splits into parameter and result, how that split repeats over several
 * argument groups, and how a pair of overloaded meanings is narrowed by type, by result and by
 * argument. The tests build their types and ids by hand and share only the fixture's heap and
 * context.
 */
#include "cc/overloads.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ast/generic.h"

namespace vek {
namespace {

using namespace type_expr;

class Overloads : public testing::Test {
 protected:
  Heap heap_;
  Options options_;
  PositionTable positions_;
  std::ostringstream out_, err_;
  // Members are initialised in the order they are declared, so the table and both streams must
  // stand above this line, and the diagnostics above the context.
  Diagnostics diagnostics_{positions_, out_, err_};
  Context cx{options_, diagnostics_};
};

TypeExpr function_of(TypeExpr parameter, TypeExpr result) { return fun{parameter, FunctionArrow::total, {result}}; }

TEST_F(Overloads, TakeWhatCanBeAppliedApart) {
  struct Case {
    TypeExpr applied, parameter, result;
  };
  // A list is applied to a nat index and gives its element, also from inside a bracket. What
  // cannot be applied, such as int_, gives none twice.
  const Case cases[] = {
      {function_of(int_{}, bool_{}), int_{}, bool_{}},
      {fin_map{text{}, int_{}}, text{}, int_{}},
      {infin_map{int_{}, real{}}, int_{}, real{}},
      {fin_list{bool_{}}, nat{}, bool_{}},
      {infin_list{char_{}}, nat{}, char_{}},
      {bracket{fin_list{int_{}}}, nat{}, int_{}},
      {any{}, any{}, any{}},
      {int_{}, none{}, none{}},
  };
  for (const Case& c : cases) {
    const Applicable applicable = applicable_param_result(cx, c.applied);
    EXPECT_TRUE(applicable.parameter == c.parameter && applicable.result == c.result);
  }
}

TEST_F(Overloads, ApplyOneGroupAfterAnother) {
  const TypeExpr curried = function_of(int_{}, fin_map{bool_{}, fin_list{char_{}}});
  EXPECT_TRUE(applied_result_type(cx, curried, 0) == curried);
  EXPECT_TRUE(applied_result_type(cx, curried, 2) == fin_list{char_{}});
  // The third group indexes the list; a fourth would apply a char, hence none below.
  EXPECT_TRUE(applied_result_type(cx, curried, 3) == char_{});
  EXPECT_TRUE(applied_result_type(cx, curried, 4).is<none>());
}

TEST_F(Overloads, ChooseTheFirstMeaningThatFits) {
  const ValueId of_int = new_value_id(no_position, intern_text("f"), function_of(int_{}, int_{}));
  const ValueId of_bool = new_value_id(no_position, intern_text("f"), function_of(bool_{}, bool_{}));
  const ValueIds both{of_int, of_bool};
  EXPECT_EQ(select_value_id_by_type(cx, both, function_of(bool_{}, any{})), of_bool);
  // any fits both meanings, so the first in the list wins.
  EXPECT_EQ(select_value_id_by_type(cx, both, any{}), of_int);
  EXPECT_EQ(select_value_id_by_type(cx, both, text{}), nullptr);

  const Results alternatives = value_ids_to_results(both);
  const Results giving_bool = select_results_by_result_type(cx, alternatives, bool_{}, 1);
  ASSERT_EQ(giving_bool.size(), 1U);
  EXPECT_TRUE(giving_bool.front().type == of_bool->type);
  // A nat argument is accepted where the parameter is int.
  const Results taking_int = select_results_by_arg_results(cx, alternatives, {plain_result(nat{})});
  ASSERT_EQ(taking_int.size(), 1U);
  EXPECT_TRUE(taking_int.front().type == of_int->type);
}

}  // namespace
}  // namespace vek
