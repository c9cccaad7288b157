#include "ast/coercions.h"

#include <gtest/gtest.h>

#include <vector>

#include "ast/ast.h"
#include "support/persistent_set.h"
#include "types/coercions.h"

namespace vek {
namespace {

using Paths = std::vector<std::vector<TypeId>>;

class CoercionPaths : public testing::Test {
 protected:
  TypeId type(const char* name) { return new_type_id(no_position, intern_text(name)); }

  static Paths paths_of(Coercions chains) {
    Paths paths;
    any_chain(chains, [&](Chain chain) {
      paths.emplace_back(chain.begin(), chain.end());
      return false;
    });
    return paths;
  }

  static Coercions one(TypeId id) { return Coercions::step(id, {}); }

  Heap heap_;
  TypeId a_ = type("A"), b_ = type("B"), u_ = type("U"), w_ = type("W"), z_ = type("Z");
  // Down from W, with `U = A | B, W = U | Z`: [U, A], [U, B], [Z].
  Coercions down_ = Coercions::joined(Coercions::step(u_, Coercions::joined(one(a_), one(b_))), one(z_));
};

TEST_F(CoercionPaths, ASharedStepHoldsEachPathBelowIt) {
  EXPECT_EQ(paths_of(down_), (Paths{{u_, a_}, {u_, b_}, {z_}}));
  std::vector<TypeId> first_entries;
  for_each_first_entry(down_, [&](TypeId id) { first_entries.push_back(id); });
  EXPECT_EQ(first_entries, (std::vector<TypeId>{u_, z_}));
  EXPECT_TRUE(passes_through(down_, b_));
  EXPECT_FALSE(passes_through(down_, w_));
}

// A step that loses its last path goes with it: it does not become the path of its first entry alone.
TEST_F(CoercionPaths, DroppingAPathTakesOnlyThatOne) {
  EXPECT_EQ(paths_of(drop_chain_headed_by(u_, down_)), (Paths{{u_, b_}, {z_}}));
  EXPECT_EQ(paths_of(drop_chain_headed_by(z_, down_)), (Paths{{u_, a_}, {u_, b_}}));
  EXPECT_TRUE(drop_chain_headed_by(w_, down_).same_node(down_));
  const Coercions through_u = Coercions::step(u_, one(a_));
  EXPECT_TRUE(without_first_chain(through_u).empty());
}

// The first chain of one list against each of the other, then the rest of the first against the other's last chain
// back to its first.
TEST_F(CoercionPaths, TheCommonTypeIsTheFirstInTheOrderOfTheSearch) {
  const Coercions first = Coercions::joined(Coercions::step(u_, one(w_)), one(z_));
  EXPECT_EQ(find_common_coercion_type(first, Coercions::joined(Coercions::step(a_, one(w_)), one(u_))), w_);
  EXPECT_EQ(find_common_coercion_type(first, Coercions::joined(one(z_), one(b_))), z_);
  EXPECT_EQ(find_common_coercion_type(first, one(b_)), nullptr);
  EXPECT_EQ(find_common_coercion_type({}, first), nullptr);
}

TEST_F(CoercionPaths, SetsShareTheirCellsAndMeetByTheirItems) {
  PersistentSet<TypeEntry> small;
  PersistentSet<TypeEntry> large;
  std::vector<TypeId> many(200);
  for (TypeId& id : many) id = type("T");
  for (TypeId id : many) large = large.with(id);
  small = small.with(a_).with(a_).with(u_);
  EXPECT_EQ(small.size(), 2U);
  EXPECT_EQ(large.size(), 200U);
  EXPECT_FALSE(small.meets(large));
  const PersistentSet<TypeEntry> both = large.joined(small);
  EXPECT_EQ(both.size(), 202U);
  EXPECT_TRUE(both.meets(small));
  EXPECT_FALSE(large.contains(a_));
  for (TypeId id : many) EXPECT_TRUE(both.contains(id));
}

}  // namespace
}  // namespace vek
