#include "support/address_map.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <unordered_map>

namespace vek {
namespace {

// Random entries, assignments and erasures of a few hundred neighbouring addresses, which crowd the table's runs,
// against a map of the standard library: an erasure that moved the wrong cells back would lose an entry after it.
TEST(AddressMap, AgreesWithAStandardMapThroughGrowthAndErasures) {
  std::array<int, 300> records{};
  AddressMap<int> table;
  std::unordered_map<const void*, int> model;
  std::mt19937 random(7);
  for (int step = 0; step < 40000; ++step) {
    const void* key = &records[random() % records.size()];
    const int value = static_cast<int>(random() % 1000);
    const auto action = random() % 4;  // erasures half the time, so that the table fills and empties
    if (action == 0) {
      table.emplace(key, value);
      model.emplace(key, value);
    } else if (action == 1) {
      table.insert_or_assign(key, value);
      model.insert_or_assign(key, value);
    } else {
      table.erase(key);
      model.erase(key);
    }
    for (const int& record : records) {
      const int* found = table.find(&record);
      const auto expected = model.find(&record);
      ASSERT_EQ(found != nullptr, expected != model.end()) << "step " << step;
      if (found) {
        ASSERT_EQ(*found, expected->second) << "step " << step;
      }
    }
  }
}

TEST(AddressMap, AnEmptyMapFindsAndErasesNothing) {
  int record = 0;
  AddressMap<int> table;
  EXPECT_EQ(table.find(&record), nullptr);
  table.erase(&record);
  table.emplace(&record, 1);
  table.emplace(&record, 2);
  EXPECT_EQ(*table.find(&record), 1);
}

}  // namespace
}  // namespace vek
