/*
 * Checks how the type checker relates types: combining two into one, testing overlap, matching
 * with or without coercions, fitting argument alternatives to a parameter, and the quick filters
 * that rule types out before such a comparison. The fixture builds a small world of two sorts
 * under a union, and small helpers build the types. Some tests pin single results, while others
 * run every ordered pair of a list of types and hold a cheap answer against the full relation.
 * Those sweeps check one direction, that a filter never rules out what relates, so the single
 * expectations after them show that the filter says something at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>
#include <vector>

#include "ast/generic.h"
#include "env/context.h"
#include "env/offers.h"
#include "types/matching.h"
#include "types/relation.h"
#include "types/shapes.h"

namespace vek {
namespace {

using namespace type_expr;

TypeExpr set(TypeExpr element) { return fin_set{element}; }
TypeExpr infset(TypeExpr element) { return infin_set{element}; }
TypeExpr pair(TypeExpr first, TypeExpr second) { return product{{first, second}}; }
// Builds the function type with its effects attached to the result, where the tests later read
// them as `result.effects`. Leaving out the effects gives a function that reads nothing.
TypeExpr function(TypeExpr from, FunctionArrow arrow, TypeExpr to, Effects effects = {}) {
  return fun{from, arrow, {to, effects}};
}

// A checker of its own for each test, with the union U == A | B, whose choices are sorts.
class TypeRelation : public testing::Test {
 protected:
  // The type names are members and exist before this body runs, so here they only get their
  // definitions and the links between them. Types made from the names beforehand see the
  // definitions because they hold the id.
  TypeRelation() {
    for (TypeId id : {a_id, b_id, u_id}) id->definition = type_definition::sort{};
    for (TypeId choice : {a_id, b_id}) {
      // Each choice has one way up, to U, so plain assignment is enough.
      choice->up_coercions = Coercions::step(u_id, {});
      // U has one way down for each choice, so the new step is joined to those already there.
      // Assigning instead would leave only the step to B after the second round.
      u_id->down_coercions = Coercions::joined(Coercions::step(choice, {}), u_id->down_coercions);
    }
  }

  // Each call makes a new name, though all are spelled T. Two abbreviations of related meanings
  // can therefore be compared as different names, and nesting calls gives a name for a name.
  TypeExpr abbreviation(TypeExpr meaning) {
    TypeId id = new_type_id(no_position, intern_text("T"));
    id->definition = type_definition::abbrev{meaning};
    return defined{id};
  }

  // The definition is left as `new_type_id` makes it. The tests expect such a name to relate like
  // `any`, so that it overlaps even a pair.
  TypeExpr undefined_name() { return defined{new_type_id(no_position, intern_text("X"))}; }

  // Makes a new variable entry at each call. A test that needs the same variable on both sides
  // must keep the returned access and use it twice, as the matching test does with x.
  ResolvedAccess read_of(const char* name) {
    VariableId variable = make<VariableEntry>(no_position, intern_text(name));
    return resolved_access::variable{variable, {}};
  }

  // The direction says how the first type may move to meet the second: with `down`, U reaches A,
  // with `up`, A reaches U, and with `nil` neither is coerced.
  bool overlap(TypeExpr first, Direction direction, TypeExpr second) {
    return types_overlap(cx, first, direction, second);
  }

  // The types of the fitting alternatives as `match_argument_alternatives` lists them, and what the application gives.
  std::optional<ArgumentMatch> apply(TypeExpr parameter, const std::vector<TypeExpr>& arguments, TypeExpr result) {
    // The vector starts with placeholders of type `any`, all of which the next step overwrites in
    // argument order. That order matters, since the first fitting alternative is the one taken.
    std::vector<Result> alternatives(arguments.size(), Result{any{}});
    std::ranges::transform(arguments, alternatives.begin(), [](TypeExpr argument) { return Result{argument}; });
    // The result is empty when no alternative fits, so callers test it before they read it.
    return match_argument_alternatives(cx, parameter, alternatives, {result});
  }

  // Members are constructed in the order written, and later ones use earlier ones: the diagnostics
  // take the positions and streams, the context takes the options and diagnostics, and the types
  // below take the ids. Reordering them would hand out members that are not yet constructed.
  Heap heap;
  Options options{};
  PositionTable positions{};
  std::ostringstream out, err;
  Diagnostics diagnostics{positions, out, err};
  Context cx{options, diagnostics};

  TypeId a_id = new_type_id(no_position, intern_text("A"));
  TypeId b_id = new_type_id(no_position, intern_text("B"));
  TypeId u_id = new_type_id(no_position, intern_text("U"));
  const TypeExpr a = defined{a_id}, b = defined{b_id}, u = defined{u_id};
  const TypeExpr integer = int_{}, natural = nat{}, number = real{}, truth = bool_{}, character = char_{};
};

TEST_F(TypeRelation, CombinesBasicTypesAndCollections) {
  EXPECT_EQ(combine_types(cx, natural, integer), integer);
  EXPECT_EQ(combine_types(cx, integer, natural), integer);
  // Naturals widen to integers, but neither side is widened to a real: without coercions, `nat`
  // and `real` have nothing in common.
  EXPECT_FALSE(overlap(natural, Direction::nil, number));
  EXPECT_EQ(combine_types(cx, text{}, text{}), TypeExpr(fin_list{character}));
  EXPECT_TRUE(overlap(text{}, Direction::nil, infin_list{character}));
  // Both differences are settled towards the wider side: natural against integer gives integer,
  // and finite against infinite gives infinite.
  EXPECT_EQ(combine_types(cx, set(natural), infset(integer)), infset(integer));
  EXPECT_EQ(combine_types(cx, fin_map{integer, truth}, fin_map{natural, truth}), TypeExpr(fin_map{integer, truth}));
  // One failing component fails the whole product: integer and natural would combine, but truth
  // and character do not.
  EXPECT_EQ(combine_types(cx, pair(integer, truth), pair(natural, character)), TypeExpr(none{}));
  EXPECT_FALSE(overlap(pair(integer, truth), Direction::nil, product{{integer, truth, truth}}));
}

TEST_F(TypeRelation, CombinesFunctionsWithTheirArrowsAndAccesses) {
  const ResolvedAccess x = read_of("x"), y = read_of("y");
  // The two functions differ in arrow and in what they read. The combination takes the weaker
  // arrow, partial, and the reads of both, hence two accesses.
  const TypeExpr combined = combine_types(cx, function(integer, FunctionArrow::total, truth, {.reads = {x}}),
                                          function(integer, FunctionArrow::partial, truth, {.reads = {y}}));
  // A fatal check, because the lines after it take the function out of the expression and would
  // have none to take if the types had combined to `none`.
  ASSERT_TRUE(combined.is<fun>());
  EXPECT_EQ(combined.get<fun>().arrow, FunctionArrow::partial);
  EXPECT_EQ(combined.get<fun>().result.effects.reads.length(), 2U);
}

TEST_F(TypeRelation, CoercesAlongUnionsInTheDirectionOfEachSide) {
  // Neither sort contains the other, so they meet one step up, in the union that both reach.
  EXPECT_EQ(combine_types(cx, a, b), u);
  EXPECT_EQ(combine_types(cx, u, a), u);
  EXPECT_TRUE(overlap(u, Direction::down, a));
  // Without a direction a union and its own choice stay apart, so the overlap above rests on the
  // coercion alone.
  EXPECT_FALSE(overlap(u, Direction::nil, a));
  EXPECT_TRUE(overlap(a, Direction::up, u));
  EXPECT_FALSE(overlap(a, Direction::down, u));
  EXPECT_FALSE(overlap(u, Direction::up, a));
  // Parameters relate the other way round.
  const TypeExpr combined =
      combine_types(cx, function(u, FunctionArrow::total, truth), function(a, FunctionArrow::total, truth));
  ASSERT_TRUE(combined.is<fun>());
  // A function that stands for both can be given only what both accept. Of U and A that is A,
  // whereas the same two types outside a parameter combine to U.
  EXPECT_EQ(combined.get<fun>().parameter, a);
}

TEST_F(TypeRelation, BindsTypeVariablesWithTheDirectionOfTheirSide) {
  const TypeExpr both = pair(poly{1}, poly{1});
  // One variable must serve both components, so the first binding may have to widen. In the pair
  // of A and B it is met by A, then by B, and U covers both; integer and natural are covered by
  // integer.
  const std::vector<TypeExpr> fitting{pair(a, u), pair(u, a), pair(a, b), pair(integer, natural)};
  for (std::size_t i = 0; i < fitting.size(); ++i) EXPECT_TRUE(apply(both, {fitting[i]}, truth)) << "argument " << i;
  // No type covers both integer and truth, so the second component contradicts the binding made by
  // the first.
  EXPECT_FALSE(apply(both, {pair(integer, truth)}, truth));

  // The variable occurs in the parameter and in the result. Matching a finite list of integers
  // with the infinite list binds it to integer, and the result type must come back with that
  // binding put in.
  const auto element = apply(infin_list{poly{41}}, {fin_list{integer}}, poly{41});
  ASSERT_TRUE(element);
  EXPECT_EQ(element->result.type, integer);

  EXPECT_EQ(combine_types(cx, poly{7}, poly{7}), TypeExpr(poly{7}));
  // `any` gives way to the variable, so combining them keeps the more telling side.
  EXPECT_EQ(combine_types(cx, any{}, poly{7}), TypeExpr(poly{7}));
}

TEST_F(TypeRelation, TakesTheFirstFittingAlternativeAndListsTheOthersFirst) {
  // Truth does not fit, and integer and natural both do. Integer comes first and is taken; the
  // type checked next is the result of the application, which is truth whatever alternative was
  // chosen.
  const auto match = apply(integer, {truth, integer, natural}, truth);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->result.type, truth);
  // The alternative that was taken stands last in the list, after the other fitting one. Truth is
  // absent because it never fitted.
  EXPECT_EQ(match->ambiguous, (std::vector<TypeExpr>{natural, integer}));
  EXPECT_FALSE(apply(integer, {truth}, truth));
}

TEST_F(TypeRelation, RelatesAReportedNameAsAnyAndASortOnlyWithItself) {
  EXPECT_TRUE(overlap(undefined_name(), Direction::nil, pair(integer, truth)));
  // Both are choices of U, yet without coercions two sorts relate only if they are the same.
  EXPECT_FALSE(overlap(a, Direction::nil, b));
  EXPECT_TRUE(overlap(abbreviation(integer), Direction::nil, abbreviation(natural)));
}

// Choices of a union are compared only within their class: two types that overlap must never be of different ones.
TEST_F(TypeRelation, PutsTypesThatOverlapInOneClassOrInNone) {
  // A subtype whose base is integer. It stands in the list beside integer and natural, so giving
  // it a class other than theirs would show wherever they overlap.
  const TypeExpr integers =
      subtype{typing::single{no_position, binding::single{no_position, {intern_text("n")}}, integer}, {}};
  // clang-format off
  const std::vector<TypeExpr> types{
      a, b, u, integer, natural, number, truth, character, unit{}, text{}, fin_list{character}, infin_list{integer},
      set(integer), infset(natural), set(a), fin_map{integer, truth}, infin_map{natural, truth}, pair(integer, truth),
      pair(a, b), product{{integer, integer, integer}}, function(integer, FunctionArrow::total, truth),
      function(natural, FunctionArrow::partial, truth), abbreviation(natural), abbreviation(abbreviation(a)),
      abbreviation(set(integer)), integers, bracket{pair(a, b)}, undefined_name(), any{}, poly{1}, none{}};
  // clang-format on
  for (const TypeExpr first : types)
    for (const TypeExpr second : types) {
      const auto one = overlap_class(first), other = overlap_class(second);
      // A type without a class makes no claim, so only pairs in which both have one are judged.
      // Two different classes then promise that the types do not overlap.
      EXPECT_FALSE(one && other && *one != *other && overlap(first, Direction::nil, second));
    }
  EXPECT_NE(overlap_class(a), overlap_class(b));
  // The number of components is part of the class: a pair and a triple are told apart.
  EXPECT_NE(overlap_class(pair(a, b)), overlap_class(product{{integer, integer, integer}}));
  EXPECT_EQ(overlap_class(abbreviation(abbreviation(a))), overlap_class(a));
  // These can overlap types of different classes, so putting them in any one class would break the
  // rule checked above.
  for (const TypeExpr open : {undefined_name(), TypeExpr(any{}), TypeExpr(poly{1})}) EXPECT_FALSE(overlap_class(open));
}

// Overloads are ruled out at a glance where two types are plainly apart: that must never hold of two types that
// relate, with coercions (as an argument meets a parameter) or without (as two overloads are compared).
TEST_F(TypeRelation, NeverTellsApartTypesThatRelate) {
  const TypeExpr integers =
      subtype{typing::single{no_position, binding::single{no_position, {intern_text("n")}}, integer}, {}};
  const TypeExpr clock = type_expr::time{};
  // clang-format off
  const std::vector<TypeExpr> types{
      a, b, u, integer, natural, number, clock, truth, character, unit{}, text{}, fin_list{character}, integers,
      bracket{natural}, abbreviation(integer), abbreviation(pair(integer, natural)), pair(integer, natural),
      pair(natural, natural), pair(number, number), pair(clock, number), pair(integers, truth), pair(a, integer),
      pair(u, integer), pair(abbreviation(natural), truth), pair(any{}, integer), pair(poly{1}, poly{1}),
      product{{integer, natural, truth}}, set(integer), function(integer, FunctionArrow::total, integer),
      function(pair(number, number), FunctionArrow::total, number), function(a, FunctionArrow::partial, truth),
      function(u, FunctionArrow::total, truth), undefined_name(), any{}, poly{1}};
  // clang-format on
  for (const TypeExpr first : types)
    for (const TypeExpr second : types) {
      // The default form is held against `combine_types`, which may coerce: A and B combine to U,
      // so it must not call them apart.
      EXPECT_FALSE(plainly_apart(first, second) && !combine_types(cx, first, second).is<none>());
      // With `false` the filter is held against `relate_to_shape` instead, so each form has its
      // own relation to agree with.
      EXPECT_FALSE(plainly_apart(first, second, false) && !relate_to_shape(cx, first, second).is<none>());
    }
  // The first components decide here, since integer and real are apart even when the pairs have
  // equal length.
  EXPECT_TRUE(plainly_apart(pair(integer, natural), pair(number, number)));
  EXPECT_TRUE(plainly_apart(pair(integer, natural), integer));
  EXPECT_TRUE(plainly_apart(integer, truth));
  // The subtype has to be seen as its base, integer, which relates to natural. Judging by the
  // outer form alone would drop an overload that fits.
  EXPECT_FALSE(plainly_apart(pair(integers, natural), pair(natural, natural)));
  EXPECT_FALSE(plainly_apart(clock, number));
}

// The meanings of a name across a chain of `extend`s are kept apart by the sort that their types take: two types that
// take two sorts, at one component or at two, must never overlap, whatever the unions above the sorts; nor one that
// takes a sort with one that takes none and is not open to sorts.
TEST_F(TypeRelation, NeverOverlapsTypesThatTakeTwoSorts) {
  // This takes its sort at component 0 and the next function at component 1, so the same sort A
  // occurs at two places.
  const TypeExpr to_int = function(pair(a, integer), FunctionArrow::total, integer);
  const TypeExpr int_first = function(pair(integer, a), FunctionArrow::total, a);
  // clang-format off
  const std::vector<TypeExpr> types{
      a, b, u, integer, unit{}, text{}, pair(a, integer), pair(b, a), pair(integer, a), pair(pair(a, b), integer),
      product{{a, integer, integer}}, set(a), infset(b), set(pair(b, integer)), fin_list{a}, infin_list{b},
      fin_map{a, integer}, infin_map{b, integer}, fin_map{integer, a}, function(a, FunctionArrow::total, integer),
      function(b, FunctionArrow::partial, a), function(u, FunctionArrow::total, a), to_int,
      function(to_int, FunctionArrow::total, truth), function(set(b), FunctionArrow::total, integer),
      bracket{pair(b, integer)}, abbreviation(a), pair(abbreviation(b), integer), set(abbreviation(a)),
      undefined_name(), pair(undefined_name(), integer), any{}, pair(any{}, integer), poly{1}, set(poly{1}),
      pair(integer, b), pair(integer, integer), pair(natural, u), pair(truth, a), product{{integer, natural, b}},
      product{{integer, a, b}}, pair(pair(integer, a), b), pair(pair(integer, integer), a), int_first,
      function(pair(natural, b), FunctionArrow::partial, truth), function(pair(integer, integer), FunctionArrow::total,
      integer), set(pair(integer, a)), fin_map{pair(integer, b), integer}, abbreviation(pair(integer, a)),
      pair(integer, any{}), pair(integer, poly{1}), pair(integer, undefined_name()), pair(set(integer), a)};
  // clang-format on
  for (const TypeExpr first : types)
    for (const TypeExpr second : types) {
      const SortAt one = sort_at(first), other = sort_at(second);
      // Sort and component are compared together, so A at 0 and A at 1 count as different: a pair
      // of A and integer cannot overlap a pair of integer and A. When the second type takes no
      // sort, it is apart only if it is not open to one. A first type without a sort is skipped,
      // as the reversed pair covers it.
      const bool apart = one.sort ? one != other && (other.sort || !open_to_sorts(second)) : false;
      EXPECT_FALSE(apart && overlap(first, Direction::nil, second));
    }
  // The search goes through parameters repeatedly: the parameter is itself a function, whose own
  // parameter is a pair that begins with A.
  EXPECT_EQ(sort_at(function(to_int, FunctionArrow::total, truth)), (SortAt{a_id, 0}));
  EXPECT_EQ(sort_at(infin_map{b, integer}), (SortAt{b_id, 0}));
  EXPECT_EQ(sort_at(pair(integer, a)), (SortAt{a_id, 1}));
  EXPECT_EQ(sort_at(int_first), (SortAt{a_id, 1}));
  // Components count from zero, so the third one is 2.
  EXPECT_EQ(sort_at(product{{integer, natural, b}}), (SortAt{b_id, 2}));
  // The A inside the inner pair does not stand at that pair's first place and is passed over. The
  // answer is B, with its component counted in the outer pair.
  EXPECT_EQ(sort_at(pair(pair(integer, a), b)), (SortAt{b_id, 1}));
  EXPECT_EQ(sort_at(abbreviation(a)), (SortAt{a_id, 0}));
  EXPECT_EQ(sort_at(abbreviation(pair(integer, a))), (SortAt{a_id, 1}));
  EXPECT_EQ(sort_at(pair(abbreviation(b), integer)), (SortAt{b_id, 0}));
  // Each of these could still meet a type that takes a sort, so no sort may be named. In the last
  // one A stands at component 1, but the set before it could hold a sort already, which makes the
  // later A no ground for a decision.
  for (const TypeExpr open :
       {pair(undefined_name(), integer), set(poly{1}), TypeExpr(any{}), pair(integer, any{}), pair(set(poly{1}), a)}) {
    EXPECT_EQ(sort_at(open), SortAt{});
    EXPECT_TRUE(open_to_sorts(open));
  }
  // This takes no sort and has no place for one, which is what allows it to be told apart from
  // every type that does take one.
  EXPECT_FALSE(open_to_sorts(function(pair(integer, integer), FunctionArrow::total, integer)));
}

// An argument is looked for only among the meanings that take no sort or the one that it takes, where that sort is no
// choice of a union: it must fit no parameter that takes another, at the same component or at another one.
TEST_F(TypeRelation, FitsNoArgumentThatTakesAnIsolatedSortToAParameterThatTakesAnother) {
  // S gets no coercions in either direction, unlike A, B and U from the fixture. It is the
  // isolated sort that this test needs.
  TypeId s_id = new_type_id(no_position, intern_text("S"));
  s_id->definition = type_definition::sort{};
  const TypeExpr s = defined{s_id};
  // clang-format off
  const std::vector<TypeExpr> types{
      s, a, u, integer, natural, pair(integer, s), pair(natural, s), pair(number, s), pair(s, integer), pair(integer, a),
      pair(integer, u), pair(u, s), pair(integer, integer), product{{integer, natural, s}}, product{{truth, s, a}},
      pair(pair(integer, s), a), pair(pair(natural, integer), s), pair(set(integer), s), set(pair(integer, s)),
      fin_map{pair(natural, s), integer}, abbreviation(pair(integer, s)), pair(abbreviation(integer), s),
      pair(integer, abbreviation(s)), pair(integer, any{}), pair(integer, poly{1}), pair(integer, undefined_name()),
      pair(integer, bracket{s}), pair(s, s), pair(any{}, s), pair(poly{1}, s), product{{}}};
  // clang-format on
  for (std::size_t i = 0; i < types.size(); ++i)
    for (std::size_t j = 0; j < types.size(); ++j) {
      // The two sides are read differently on purpose: an argument may be coerced on its way to
      // the parameter, so only an isolated sort can bind it, while the parameter's sort counts
      // whether or not it belongs to a union.
      const SortAt given = isolated_sort_at(types[i]), wanted = sort_at(types[j]);
      const bool apart = given.sort && wanted.sort && given != wanted;
      EXPECT_FALSE(apart && apply(types[j], {types[i]}, integer)) << "argument " << i << ", parameter " << j;
    }
  EXPECT_EQ(isolated_sort_at(pair(natural, s)), (SortAt{s_id, 1}));
  // An inner pair counts as one component, so S is at 1 and not at 2.
  EXPECT_EQ(isolated_sort_at(pair(pair(natural, integer), s)), (SortAt{s_id, 1}));
  EXPECT_EQ(isolated_sort_at(abbreviation(pair(integer, s))), (SortAt{s_id, 1}));
  for (const TypeExpr coerced : {pair(integer, a), pair(integer, u)}) {
    EXPECT_EQ(sort_at(coerced).component, 1U);
    // A at component 1 could be coerced to U, and U could go down to a choice. Looking only among
    // meanings for that very sort could miss a fitting one, so no isolated sort is reported
    // although `sort_at` finds one.
    EXPECT_EQ(isolated_sort_at(coerced), SortAt{});
  }
  for (const TypeExpr open : {pair(integer, poly{1}), pair(integer, any{}), TypeExpr(product{{}})})
    EXPECT_EQ(sort_at(open), SortAt{});
}

TEST_F(TypeRelation, SeesShapesThroughNamesAndAny) {
  // `any` viewed as a function is the most general one, a total function from `any` to `any`, so a
  // caller gets a parameter and a result to work with.
  const TypeExpr function_shape = function(any{}, FunctionArrow::total, any{});
  EXPECT_EQ(as_function_type(cx, any{}), function_shape);
  EXPECT_EQ(as_function_type(cx, integer), TypeExpr(none{}));
  // Unlike `any` itself, an undefined name comes back as plain `any` and not as a function. Code
  // that uses the answer must be ready for a third outcome besides a function and `none`.
  EXPECT_EQ(as_function_type(cx, undefined_name()), TypeExpr(any{}));
  const TypeExpr partial = function(integer, FunctionArrow::partial, truth);
  // Looking through the name keeps the arrow of its meaning; it is not replaced by the total arrow
  // of the general shape.
  EXPECT_EQ(as_function_type(cx, abbreviation(partial)).get<fun>().arrow, FunctionArrow::partial);
  EXPECT_EQ(as_list_type(cx, text{}), TypeExpr(fin_list{character}));
  EXPECT_EQ(as_map_type(cx, abbreviation(infin_map{integer, truth})), TypeExpr(infin_map{integer, truth}));
  EXPECT_EQ(as_set_type(cx, fin_list{integer}), TypeExpr(none{}));
  EXPECT_EQ(as_product_type(cx, pair(integer, truth), 2), pair(integer, truth));
  EXPECT_EQ(as_product_type(cx, pair(integer, truth), 3), TypeExpr(none{}));
  // The wanted length is what makes this possible: `any` has no components of its own, so three of
  // them are made up. A real pair asked for three gives `none`.
  EXPECT_EQ(as_product_type(cx, any{}, 3), TypeExpr(product{{any{}, any{}, any{}}}));
}

TEST_F(TypeRelation, MatchesWithoutCoercionsAndWithinTheWantedAccesses) {
  EXPECT_TRUE(match_type(cx, natural, integer));
  EXPECT_TRUE(match_type(cx, set(natural), infset(integer)));
  EXPECT_FALSE(match_type(cx, integer, number));
  // A would reach U by a coercion, which this match does not use.
  EXPECT_FALSE(match_type(cx, a, u));

  const ResolvedAccess x = read_of("x"), y = read_of("y");
  const TypeExpr reads_x = function(integer, FunctionArrow::total, truth, {.reads = {x}});
  // The reads of the given function must lie within the wanted ones: x is within x and y. A total
  // function also serves where a partial one is wanted.
  EXPECT_TRUE(match_type(cx, reads_x, function(integer, FunctionArrow::partial, truth, {.reads = {x, y}})));
  // The wanted type allows no reads, so reading x is already too much, though everything else
  // matches as before.
  EXPECT_FALSE(match_type(cx, reads_x, function(integer, FunctionArrow::partial, truth)));

  EXPECT_TRUE(match_type(cx, poly{5}, integer));
  // The variable is bound to integer by the first component and cannot be truth in the second,
  // while two integers agree.
  EXPECT_FALSE(match_type(cx, pair(poly{5}, poly{5}), pair(integer, truth)));
  EXPECT_TRUE(match_type(cx, pair(poly{5}, poly{5}), pair(integer, integer)));
}

// The tuples that the search keeps are exactly those whose products fit, in the order of the cross product: with type
// variables bound by one component for the next, unions, a name that abbreviates the product, and parameters that any
// product fits.
TEST_F(TypeRelation, FindsTheFittingTuplesOfArgumentAlternativesWithoutBuildingTheOthers) {
  const std::vector<TypeExpr> choices{a, b, u, integer, natural, truth, any{}, poly{2}};
  const std::vector<TypeExpr> last{integer, b};
  // Eight choices for each of the first two components and two for the last give 128 tuples for
  // every parameter.
  const std::vector<std::vector<Result>> components{
      {choices.begin(), choices.end()}, {choices.begin(), choices.end()}, {last.begin(), last.end()}};
  // The spans only view the vectors in `components`, which must therefore stay alive and unchanged
  // while the search uses them.
  const std::vector<std::span<const Result>> spans(components.begin(), components.end());
  // The last parameters cover the empty answer: a product of three components fits neither a pair
  // nor truth. `any`, the lone variable and the undefined name cover the opposite case, in which
  // nothing is filtered out.
  const std::vector<TypeExpr> parameters{product{{poly{1}, poly{1}, poly{1}}},
                                         product{{u, poly{1}, poly{1}}},
                                         abbreviation(product{{a, u, integer}}),
                                         product{{undefined_name(), b, natural}},
                                         any{},
                                         poly{3},
                                         undefined_name(),
                                         pair(u, u),
                                         truth};
  for (std::size_t p = 0; p < parameters.size(); ++p) {
    std::vector<std::vector<std::size_t>> fitting;
    // Builds the expected list the slow way, by making each product and applying the parameter to
    // it. The last component varies fastest, and the search has to return its index tuples in this
    // same order.
    for (std::size_t i = 0; i < choices.size(); ++i)
      for (std::size_t j = 0; j < choices.size(); ++j)
        for (std::size_t k = 0; k < last.size(); ++k)
          if (apply(parameters[p], {product{{choices[i], choices[j], last[k]}}}, truth)) fitting.push_back({i, j, k});
    EXPECT_EQ(fitting_argument_tuples(cx, parameters[p], spans, SIZE_MAX), fitting) << "parameter " << p;
    // A limit must give the first tuples of the full list, not just any five. The minimum matters
    // when fewer than five fit, because resizing straight to five would then pad the expected list
    // with empty tuples.
    fitting.resize(std::min<std::size_t>(fitting.size(), 5));
    EXPECT_EQ(fitting_argument_tuples(cx, parameters[p], spans, 5), fitting) << "parameter " << p;
  }
}

}  // namespace
}  // namespace vek
