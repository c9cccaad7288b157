#include "ast/coercions.h"

#include <gtest/gtest.h>

#include <vector>

#include "ast/ast.h"
#include "env/path_groups.h"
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
  const auto dropped = [&](TypeId head) {
    PathGroups groups(down_);
    groups.drop_first_chain_headed_by(head);
    return paths_of(groups.paths());
  };
  EXPECT_EQ(dropped(u_), (Paths{{u_, b_}, {z_}}));
  EXPECT_EQ(dropped(z_), (Paths{{u_, a_}, {u_, b_}}));
  EXPECT_EQ(dropped(w_), paths_of(down_));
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

TEST_F(CoercionPaths, SetsLoseItemsAndKeepTheRest) {
  std::vector<TypeId> many(300);
  PersistentSet<TypeEntry> all;
  for (TypeId& id : many) all = all.with(id = type("T"));
  PersistentSet<TypeEntry> odd;
  PersistentSet<TypeEntry> few = PersistentSet<TypeEntry>{}.with(many[0]).with(many[1]).with(a_);
  for (std::size_t at = 1; at < many.size(); at += 2) odd = odd.with(many[at]);
  const PersistentSet<TypeEntry> even = all.without_those_of(odd);
  EXPECT_EQ(even.size(), 150U);
  for (std::size_t at = 0; at < many.size(); ++at) EXPECT_EQ(even.contains(many[at]), at % 2 == 0);
  EXPECT_EQ(all.size(), 300U);
  EXPECT_EQ(all.without_those_of(few).size(), 298U);
  EXPECT_EQ(few.without_those_of(all).size(), 1U);
  EXPECT_TRUE(few.without(b_).contains(a_));
  EXPECT_EQ(few.without(a_).without(many[0]).without(many[1]).size(), 0U);
}

// The paths of a list held as groups, of a few unions and of more than an index is made for: each group [Ui] a step
// of one sort that is a choice of all the unions, and [Ui, W] where Ui is also a choice of W.
TEST_F(CoercionPaths, GroupsChangeAsTheWholeListWould) {
  for (const std::size_t unions : {std::size_t{3}, std::size_t{40}}) {
    std::vector<TypeId> u(unions);
    Coercions list;
    for (TypeId& id : u) list = Coercions::joined(list, one(id = type("U")));
    PathGroups groups(list);
    EXPECT_EQ(paths_of(groups.paths()), paths_of(list));
    groups.drop_first_chain_headed_by(u[1]);
    groups.drop_first_chain_headed_by(w_);
    groups.add(group_of(Coercions::step(u[1], one(w_))));
    EXPECT_FALSE(groups.hold(list));
    const Coercions changed = groups.paths();
    EXPECT_TRUE(groups.hold(changed));
    EXPECT_EQ(paths_of(changed).size(), unions);
    EXPECT_EQ(paths_of(changed).back(), (std::vector<TypeId>{u[1], w_}));

    std::vector<TypeId> dropped;
    groups.drop_chains_meeting(EntrySet{}.with(u.back()).with(w_), [&](TypeId id) { dropped.push_back(id); });
    groups.drop_chains_meeting(EntrySet{}.with(w_), [&](TypeId id) { dropped.push_back(id); });
    groups.add(group_of(one(z_)));
    EXPECT_EQ(dropped, (std::vector<TypeId>{u.back(), u[1]}));
    Paths expected;
    for (TypeId id : u)
      if (id != u[1] && id != u.back()) expected.push_back({id});
    expected.push_back({z_});
    EXPECT_EQ(paths_of(groups.paths()), expected);
  }
}

// With `U = A | B` after `W0 = U | V0, W1 = U | V1, ...`: A's group [U, W0], [U, W1], ... loses a path for each Vi
// that A is then a choice of, each reported at U.
TEST_F(CoercionPaths, AGroupOfManyPathsLosesThemOneByOne) {
  std::vector<TypeId> w(40);
  std::vector<Coercions> steps(w.size());
  for (std::size_t at = 0; at < w.size(); ++at) steps[at] = one(w[at] = type("W"));
  PathGroups groups(Coercions::joined(Coercions::step(u_, joined_in_order(steps)), one(z_)));
  std::vector<TypeId> dropped;
  for (const std::size_t at : {std::size_t{7}, std::size_t{0}, std::size_t{39}, std::size_t{8}})
    groups.drop_chains_meeting(EntrySet{}.with(w[at]).with(a_), [&](TypeId id) { dropped.push_back(id); });
  EXPECT_EQ(dropped, (std::vector<TypeId>(4, u_)));
  Paths expected;
  for (std::size_t at = 1; at < 39; ++at)
    if (at != 7 && at != 8) expected.push_back({u_, w[at]});
  expected.push_back({z_});
  EXPECT_EQ(paths_of(groups.paths()), expected);
  groups.drop_chains_meeting(EntrySet{}.with(u_), [&](TypeId id) { dropped.push_back(id); });
  EXPECT_EQ(dropped.size(), 4 + expected.size() - 1);
  EXPECT_EQ(paths_of(groups.paths()), (Paths{{z_}}));
}

}  // namespace
}  // namespace vek
