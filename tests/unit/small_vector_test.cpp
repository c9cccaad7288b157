/*
 * Copies, moves, assigns and grows small vectors of 0 to 9 elements and reads them back through
 * std::vector. The elements count up from 0, so a lost or misplaced one shows.
 */
#include "support/small_vector.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vek {
namespace {

using Numbers = SmallVector<int, 2>;

std::vector<int> contents(const Numbers& numbers) { return {numbers.begin(), numbers.end()}; }

Numbers counted(int count) {
  Numbers numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(i);
  return numbers;
}

// Sizes on both sides of the inline capacity, where copies and moves take different paths.
class SmallVectors : public testing::TestWithParam<int> {};

TEST_P(SmallVectors, CopiesAndMovesKeepTheElements) {
  const int count = GetParam();
  const std::vector<int> expected = contents(counted(count));
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(count));

  Numbers original = counted(count);
  const Numbers copy = original;
  EXPECT_EQ(contents(copy), expected);

  Numbers moved = std::move(original);
  EXPECT_EQ(contents(moved), expected);

  // Starts with three elements, past the inline capacity, so the assignment shrinks it for count 0
  // and lengthens it for 9.
  Numbers assigned{7, 8, 9};
  assigned = copy;
  EXPECT_EQ(contents(assigned), expected);
  assigned = counted(count + 3);
  EXPECT_EQ(assigned.size(), static_cast<std::size_t>(count + 3));
  EXPECT_EQ(assigned.back(), count + 2);
}

TEST_P(SmallVectors, PushingAnElementOfItsOwnSurvivesGrowth) {
  // One more than the parameter, so that front() exists even for 0.
  Numbers numbers = counted(GetParam() + 1);
  for (int i = 0; i < 5; ++i) numbers.push_back(numbers.front());
  EXPECT_EQ(numbers.back(), 0);
  numbers.pop_back();
  // One extra element, five pushes and one pop: 1 + 5 - 1 = 5.
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(GetParam() + 5));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallVectors, testing::Values(0, 1, 2, 3, 9));

}  // namespace
}  // namespace vek
