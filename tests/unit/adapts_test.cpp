#include "env/adapts.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

class Adaptations : public testing::Test {
 protected:
  static IdOrOp id(const char* text) { return intern_text(text); }
  static Adapt hide(const char* item) { return {id(item)}; }
  static Adapt rename(const char* outside, const char* inside) { return {id(inside), id(outside)}; }

  Heap heap;
};

TEST_F(Adaptations, LookThroughFromOutside) {
  EXPECT_EQ(look_through_adapts(id("x"), {rename("y", "x")}), std::nullopt);
  EXPECT_EQ(look_through_adapts(id("y"), {rename("y", "x")}), id("x"));
  EXPECT_EQ(look_through_adapts(id("x"), {hide("x")}), std::nullopt);
  EXPECT_EQ(look_through_adapts(id("w"), {hide("x"), rename("y", "x")}), id("w"));
  // `use z for y in use y for x in C`: only z leads in, to x.
  const Adapts twice{rename("z", "y"), rename("y", "x")};
  EXPECT_EQ(look_through_adapts(id("z"), twice), id("x"));
  EXPECT_EQ(look_through_adapts(id("y"), twice), std::nullopt);
  EXPECT_EQ(look_through_adapts(id("x"), twice), std::nullopt);
}

TEST_F(Adaptations, NameFromInside) {
  EXPECT_EQ(name_outside_adapts(id("x"), {rename("z", "y"), rename("y", "x")}), id("z"));
  EXPECT_EQ(name_outside_adapts(id("x"), {rename("z", "y"), hide("x")}), std::nullopt);
  // `hide z in use z for x in C`: x is hidden under its new name, unless hidings are ignored.
  EXPECT_EQ(name_outside_adapts(id("x"), {hide("z"), rename("z", "x")}), std::nullopt);
  EXPECT_EQ(name_outside_renamings(id("x"), {hide("z"), rename("z", "x")}), id("z"));
  EXPECT_EQ(name_outside_adapts(id("x"), {rename("z", "x"), hide("z")}), id("z"));
}

TEST_F(Adaptations, RenameThroughAFittingOneRenamingAfterTheOther) {
  EXPECT_EQ(apply_renames(id("x"), {rename("y", "x"), rename("z", "y")}), id("z"));
  EXPECT_EQ(apply_renames(id("x"), {rename("z", "y"), rename("y", "x")}), id("y"));
  EXPECT_EQ(apply_renames(id("w"), {rename("y", "x")}), id("w"));
}

}  // namespace
}  // namespace vek
