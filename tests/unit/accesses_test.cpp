#include "types/accesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace vek {
namespace {

class AccessLists : public testing::Test {
 protected:
  // A variable read, `v3` for 3.
  ResolvedAccess v(std::size_t number) {
    while (variables_.size() <= number)
      variables_.push_back(
          make<VariableEntry>(no_position, intern_text(std::string("v").append(std::to_string(variables_.size())))));
    return resolved_access::variable{variables_[number], std::nullopt};
  }

  Accesses reads(std::initializer_list<std::size_t> numbers) {
    Accesses list;
    for (const std::size_t number : numbers) list = Accesses::joined(list, {v(number)});
    return list;
  }

  // Numbers of the variables read, `free` as -1 and `any` as -2.
  static std::vector<int> numbers(Accesses accesses) {
    std::vector<int> seen;
    for (const ResolvedAccess access : accesses)
      seen.push_back(access.match<int>(
          [](const resolved_access::variable& a) { return std::stoi(std::string(a.id->name.text()).substr(1)); },
          [](const resolved_access::free&) { return -1; }, [](const auto&) { return -2; }));
    return seen;
  }

 private:
  Heap heap_;
  std::vector<VariableEntry*> variables_;
};

// Joining links onto a list in place; what was joined before must stay as it was.
TEST_F(AccessLists, JoiningLeavesEveryEarlierListAsItWas) {
  const Accesses front = reads({0, 1});
  const Accesses with_two = Accesses::joined(front, reads({2}));
  const Accesses with_three = Accesses::joined(front, reads({3, 4}));
  EXPECT_EQ(numbers(front), (std::vector{0, 1}));
  EXPECT_EQ(numbers(with_two), (std::vector{0, 1, 2}));
  EXPECT_EQ(numbers(with_three), (std::vector{0, 1, 3, 4}));
  EXPECT_EQ(numbers(Accesses::joined(with_two, with_three)), (std::vector{0, 1, 2, 0, 1, 3, 4}));
}

// What the second list does not cover of the first, then the whole second, for short and indexed lists alike.
TEST_F(AccessLists, UnionKeepsTheOrderWhateverTheLengths) {
  std::vector<int> many_numbers;
  Accesses many;
  for (std::size_t number = 10; number < 40; ++number) {
    many = union_accesses(many, {v(number)});
    many_numbers.push_back(static_cast<int>(number));
  }
  ASSERT_EQ(numbers(many), many_numbers);

  std::vector<int> expected = many_numbers;
  std::erase(expected, 20);
  expected.insert(expected.end(), {1, 20});
  EXPECT_EQ(numbers(union_accesses(many, reads({1, 20}))), expected);
  expected = many_numbers;
  expected.insert(expected.begin(), {2, 2});
  EXPECT_EQ(numbers(union_accesses(reads({20, 2, 39, 2}), many)), expected);
  EXPECT_EQ(numbers(union_accesses(many, {resolved_access::free{}})), (std::vector{-1}));
  expected = many_numbers;
  expected.push_back(-2);
  EXPECT_EQ(numbers(union_accesses(many, {resolved_access::any{}})), expected);
  EXPECT_EQ(numbers(union_accesses(many, many)), many_numbers);
  // The index moved on to the longer union; the list it came from still answers alike.
  EXPECT_TRUE(access_covered(v(25), many));
  EXPECT_FALSE(access_covered(v(1), many));
  EXPECT_TRUE(access_covered(resolved_access::any{}, union_accesses(many, {resolved_access::free{}})));
}

// Unions of short and long lists, in chains and from lists used before, on either side, against the algebra written
// out on vectors: what the second does not cover of the first, then the whole second.
TEST_F(AccessLists, UnionsAgreeWithTheAlgebraOverManyShapes) {
  std::mt19937 random(7);
  const auto pick = [&](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(random); };
  const auto unite = [](std::vector<int> first, const std::vector<int>& second) {
    const bool all = std::ranges::find(second, -1) != second.end();
    std::erase_if(first, [&](int n) { return all || (n >= 0 && std::ranges::find(second, n) != second.end()); });
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  std::vector<std::pair<Accesses, std::vector<int>>> made{{{}, {}}};
  for (int round = 0; round < 3000; ++round) {
    std::vector<int> numbers_read;
    Accesses read;
    for (std::size_t length = pick(4); length > 0; --length) {
      const std::size_t kind = pick(40);
      const int number = kind == 0 ? -1 : kind == 1 ? -2 : static_cast<int>(pick(60));
      read = Accesses::joined(read, {number == -1   ? ResolvedAccess(resolved_access::free{})
                                     : number == -2 ? ResolvedAccess(resolved_access::any{})
                                                    : v(static_cast<std::size_t>(number))});
      numbers_read.push_back(number);
    }
    // Sometimes a list made before, as the accesses that a function declares come again wherever it is applied.
    if (pick(6) == 0) std::tie(read, numbers_read) = made[pick(made.size())];
    // Mostly onto the newest list, as a chain of `+` joins them; sometimes onto an older one, or the other way round.
    const std::size_t older = pick(4) == 0 ? pick(made.size()) : made.size() - 1;
    auto [list, expected] = made[older];
    const bool in_front = pick(8) == 0;
    const Accesses united = in_front ? union_accesses(read, list) : union_accesses(list, read);
    made.emplace_back(united, in_front ? unite(numbers_read, expected) : unite(expected, numbers_read));
  }
  for (const auto& [list, expected] : made) ASSERT_EQ(numbers(list), expected);
  for (const auto& [list, expected] : made)
    for (int number = 0; number < 60; ++number) {
      const bool held =
          std::ranges::find(expected, number) != expected.end() || std::ranges::find(expected, -1) != expected.end();
      ASSERT_EQ(access_covered(v(static_cast<std::size_t>(number)), list), held);
    }
}

}  // namespace
}  // namespace vek
