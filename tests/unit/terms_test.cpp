#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/generic.h"

namespace vek {
namespace {

class Terms : public testing::Test {
  Heap heap_;
};

ValueExpr named(std::string_view text, Pos pos = no_position) {
  return value_expr::named_val{pos, name::name{pos, intern_text(text)}};
}

ValueExpr set_of(List<ValueExpr> elements) { return value_expr::enum_set{no_position, elements}; }

TEST_F(Terms, EqualityIsStructuralAndSeesPositions) {
  EXPECT_TRUE(set_of({named("a"), named("b")}) == set_of({named("a"), named("b")}));
  EXPECT_FALSE(set_of({named("a"), named("b")}) == set_of({named("a")}));
  EXPECT_FALSE(named("a") == named("A"));
  EXPECT_FALSE(named("a", Pos{1}) == named("a", Pos{2}));

  const auto sort = [] { return TypeExpr(type_expr::defined{new_type_id(no_position, intern_text("T"))}); };
  EXPECT_FALSE(sort() == sort());
}

TEST_F(Terms, FoldVisitsFromLeftToRight) {
  std::string seen;
  const ValueExpr sum = value_expr::val_infix{no_position, set_of({named("a"), named("b")}), Op::plus, named("c")};
  fold(sum, [&](IdOrOp id) { seen += id.as_ident().value_or(intern_text("?")).text(); });
  EXPECT_EQ(seen, "abc");
}

TEST_F(Terms, RewriteSharesWhatItDoesNotChange) {
  const auto b_to_x = [](IdOrOp id) { return id == intern_text("b") ? intern_text("x") : id; };
  const ValueExpr untouched = set_of({named("c")});
  const ValueExpr rewritten = rewrite(set_of({named("a"), named("b"), untouched}), b_to_x);
  EXPECT_TRUE(rewritten == set_of({named("a"), named("x"), untouched}));
  EXPECT_TRUE(rewritten.get<value_expr::enum_set>().elements.back().same_node(untouched));
}

TEST_F(Terms, DeclarationsKeepTheirContentsWhenOthersGrowFromThem) {
  const auto entry = [](int n) { return new_type_id(Pos{static_cast<std::uint32_t>(n)}, numbered_name("t", n % 40)); };
  std::vector<Declarations<TypeId>> views{{}};
  for (int n = 0; n < 100; ++n) views.push_back(views.back().with(entry(n)));
  const Declarations<TypeId> branch = views[20].with(entry(79));

  const Ident name = numbered_name("t", 39);
  EXPECT_EQ(views[100].find(name)->position, Pos{79});
  EXPECT_EQ(views[79].find(name)->position, Pos{39});
  EXPECT_EQ(views[39].find(name), nullptr);
  EXPECT_EQ(branch.find(name), branch.find_at(Pos{79}));
  EXPECT_EQ(views[21].oldest_first().back()->position, Pos{20});
  EXPECT_FALSE(views[100].contains(branch.find(name)));
}

// An entry of a name is found by its position, whether the name has few entries or many, and not for an entry of
// another name at that position or for one past the end of the view: entries `f` and `g` stand at each position.
TEST_F(Terms, DeclarationsFindTheEntryOfANameAtAPosition) {
  const Ident f = intern_text("f");
  const Ident g = intern_text("g");
  for (const int count : {3, 50}) {
    std::vector<Declarations<TypeId>> views{{}};
    for (int n = 0; n < count; ++n) {
      const Pos pos{static_cast<std::uint32_t>(10 * n)};
      views.push_back(views.back().with(new_type_id(pos, n % 2 == 0 ? f : g)).with(new_type_id(pos, n % 2 ? f : g)));
    }
    const Declarations<TypeId>& all = views.back();
    for (const int n : {0, 1, count - 1}) {
      const Pos pos{static_cast<std::uint32_t>(10 * n)};
      const TypeId found = all.find_named_at(f, pos);
      ASSERT_NE(found, nullptr) << count << " entries, at " << pos.point;
      EXPECT_EQ(found->position, pos);
      EXPECT_EQ(found->name, f);
    }
    EXPECT_EQ(all.find_named_at(f, Pos{5}), nullptr);
    EXPECT_EQ(all.find_named_at(intern_text("h"), Pos{0}), nullptr);
    EXPECT_EQ(views[count / 2].find_named_at(f, Pos{static_cast<std::uint32_t>(10 * (count - 1))}), nullptr);
  }
}

SlotIndex::Key position_in_threes(TypeId entry) { return entry->position.point % 3; }

// Entries of several keys come newest first, within the view, as if one key, and no further than the visit asks.
TEST_F(Terms, DeclarationsFindEntriesOfSeveralKeysNewestFirst) {
  const auto entry = [](int n) { return new_type_id(Pos{static_cast<std::uint32_t>(n)}, numbered_name("t", n)); };
  std::vector<Declarations<TypeId>> views{{}};
  for (int n = 0; n < 40; ++n) views.push_back(views.back().with(entry(n)));
  const auto found = [](const Declarations<TypeId>& view, std::vector<SlotIndex::Key> keys, std::size_t most) {
    std::vector<std::uint32_t> points;
    view.find_keyed<position_in_threes>(keys, [&](TypeId entry) {
      points.push_back(entry->position.point);
      return points.size() == most;
    });
    return points;
  };
  EXPECT_EQ(found(views[40], {0, 2}, 5), (std::vector<std::uint32_t>{39, 38, 36, 35, 33}));
  EXPECT_EQ(found(views[20], {1}, 3), (std::vector<std::uint32_t>{19, 16, 13}));
  EXPECT_EQ(found(views[6], {2, 0}, 9), (std::vector<std::uint32_t>{5, 3, 2, 0}));
  EXPECT_EQ(found(views[40], {7}, 9), std::vector<std::uint32_t>{});
}

// The index of a long store is made anew as the store grows, and each older index is given back.
TEST_F(Terms, DeclarationsFindTheirEntriesWhileALargeIndexGrows) {
  const auto pos = [](int n) { return Pos{static_cast<std::uint32_t>(n)}; };
  std::vector<Declarations<TypeId>> views{{}};
  for (int n = 0; n < 40000; ++n) {
    views.push_back(views.back().with(new_type_id(pos(n), numbered_name("t", n))));
    if ((n & (n - 1)) == 0) {
      EXPECT_EQ(views.back().find(numbered_name("t", n / 2))->position, pos(n / 2));
    }
  }
  EXPECT_EQ(views[1000].find(numbered_name("t", 999))->position, Pos{999});
  EXPECT_EQ(views[1000].find(numbered_name("t", 1000)), nullptr);
  EXPECT_EQ(views[40000].find_at(Pos{39999})->position, Pos{39999});
}

// Every view of a long store finds the newest entry of a name below its end, whether its search passes over few newer
// entries of the name or so many that the index lays jumps along them, and the jumps hold while the store grows.
TEST_F(Terms, ShortViewsOfALongStoreFindTheNewestEntryOfANameInView) {
  const Ident shared = numbered_name("t", 0);  // every third entry's
  const auto entry = [&](int n) {
    return new_type_id(Pos{static_cast<std::uint32_t>(n)}, n % 3 == 0 ? shared : numbered_name("t", n));
  };
  const auto newest_shared_below = [](int k) { return k == 0 ? -1 : (k - 1) / 3 * 3; };
  const auto found = [&](const Declarations<TypeId>& view) {
    const TypeId newest = view.find(shared);
    return newest ? static_cast<int>(newest->position.point) : -1;
  };
  std::vector<Declarations<TypeId>> views{{}};
  for (const int size : {3000, 9000}) {
    for (int n = static_cast<int>(views.size()) - 1; n < size; ++n) views.push_back(views.back().with(entry(n)));
    EXPECT_EQ(found(views[size]), newest_shared_below(size));
    for (int k = 0; k <= size; ++k) ASSERT_EQ(found(views[k]), newest_shared_below(k)) << "view of " << k;
  }
  EXPECT_EQ(views[100].count_named(shared, 1000), 34u);
}

// A view that grows, or is first searched, on a scratch heap leaves its store as the scratch heap found it: neither the
// array nor the index that the older views read may be on the heap that ends.
TEST_F(Terms, DeclarationsOfAnOlderHeapOutliveAScratchHeap) {
  const auto entry = [](int n) { return new_type_id(Pos{static_cast<std::uint32_t>(n)}, numbered_name("t", n)); };
  Declarations<TypeId> older;
  for (int n = 0; n < 16; ++n) older = older.with(entry(n));
  const TypeId added = entry(16);
  {
    const Heap scratch(std::size_t{1} << 10);
    const Declarations<TypeId> longer = older.with(added).with(entry(17));
    EXPECT_EQ(longer.find(numbered_name("t", 3))->position, Pos{3});
    EXPECT_EQ(older.find(numbered_name("t", 5))->position, Pos{5});
  }
  EXPECT_EQ(older.find(numbered_name("t", 7))->position, Pos{7});
  EXPECT_EQ(older.find_at(Pos{9})->position, Pos{9});
  EXPECT_EQ(older.with(added).find(numbered_name("t", 16)), added);
}

// A part where types and objects are entered in turn, and a node that branches off an older one with a type and then
// an object of its own, as a pass that enters into an old view does.
TEST_F(Terms, NodesOfAPartKeepWhatEachSawWhileOthersGrowFromThem) {
  const auto pos = [](int n) { return Pos{static_cast<std::uint32_t>(n)}; };
  std::vector<PartDeclarations> nodes{{}};
  for (int n = 0; n < 20; ++n)
    nodes.push_back(n % 2 ? nodes.back().with(new_object_id(pos(n), numbered_name("o", n)))
                          : nodes.back().with(new_type_id(pos(n), numbered_name("t", n))));
  const PartDeclarations branch =
      nodes[5].with(new_type_id(pos(90), numbered_name("t", 90))).with(new_object_id(pos(91), numbered_name("o", 91)));

  EXPECT_EQ(nodes[20].of<TypeId>().size(), 10U);
  EXPECT_EQ(nodes[20].of<ObjectId>().size(), 10U);
  EXPECT_EQ(nodes[5].of<TypeId>().oldest_first().back()->position, pos(4));
  EXPECT_EQ(nodes[5].of<ObjectId>().oldest_first().back()->position, pos(3));
  EXPECT_EQ(branch.of<TypeId>().oldest_first().back()->position, pos(90));
  EXPECT_EQ(branch.of<ObjectId>().oldest_first().back()->position, pos(91));
  EXPECT_EQ(branch.of<ObjectId>().find(numbered_name("o", 5)), nullptr);
  EXPECT_EQ(nodes[20].of<TypeId>().find(numbered_name("t", 90)), nullptr);
  EXPECT_EQ(nodes[20].of<ObjectId>().find(numbered_name("o", 91)), nullptr);
  EXPECT_EQ(nodes[20].of<ObjectId>().find_at(pos(19))->position, pos(19));
  EXPECT_TRUE(nodes[0].of<AxiomId>().empty());
}

}  // namespace
}  // namespace vek
