// The layout engine: where each kind of box breaks its lines, at a width of 10 unless a case says otherwise.
#include "pp/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "pp/box_rules.h"
#include "support/failure.h"
#include "support/heap.h"

namespace vek {
namespace {

struct LayoutCase {
  const char* name;
  std::function<Box()> box;
  std::string printed;
  int width = 10;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

std::string printed(Box box, int width) {
  std::ostringstream out;
  print_box(out, box, width, expand_deferred);
  return out.str();
}

Box line_comment(std::string_view text) { return box::line_comm{text, false}; }

// clang-format off
const LayoutCase layout_cases[] = {
    {"HvBoxFillsLines", [] { return hv_box({"aaaa", "bbbb", "cccc"}, ", "); }, "aaaa, \nbbbb, cccc\n"},
    {"HBoxNeverBreaks", [] { return h_box({"aaaa", "bbbb", "cccc"}, ", "); }, "aaaa, bbbb, cccc\n"},
    {"CloseTextThatRunsPastMovesDown", [] { return h_box("", {"aaaaaaaaaa"}, "", "bb"); }, "aaaaaaaaaa\nbb\n"},
    {"CloseTextThatBeginsPastStays", [] { return h_box("", {"aaaaaaaaaaaa"}, "", ")]"); }, "aaaaaaaaaaaa)]\n"},
    // A line holds one character more than the width; a blank at its end is dropped, and the line counts as full.
    {"BlankAtFullLineIsDropped", [] { return hv_box({"aaaaaaaaaaa", "b"}, " "); }, "aaaaaaaaaaa\nb\n"},
    {"SoftGapNearLineEndFillsIt", [] { return hv_box({"aaaaaaaaa", "b"}, soft_gap); }, "aaaaaaaaa\nb\n"},
    {"SoftGapWithRoomIsWritten", [] { return hv_box({"aaaaaa", "b"}, soft_gap); }, "aaaaaa   b\n"},
    {"HovBoxOnOneLine", [] { return hov_box({"aaaa", "bbbb", "cccc"}, ", "); }, "aaaa, bbbb, cccc\n", 20},
    {"HovBoxOnePerLine", [] { return hov_box({"aaaa", "bbbb", "cccc"}, ", "); }, "aaaa, \nbbbb, \ncccc\n"},
    {"HovBoxItemsUnderItsOpenText", [] { return hov_box("<<", {"aaaa", "bbbb"}, " ", ""); }, "<<aaaa \n  bbbb\n", 8},
    // In the middle of a line a box is tried on the next one, and moved back if it fits within the width after all.
    {"BoxThatFitsStaysOnItsLine", [] { return h_box({"x = ", hv_box({"aa", "bb"}, " + ")}); }, "x = aa + bb\n", 11},
    {"BoxThatDoesNotFitGoesDown", [] { return h_box({"x = ", hv_box({"aa", "bb"}, " + ")}); }, "x = \naa + bb\n"},
    {"BoxOneTooLongGoesDown", [] { return h_box({"x = ", hv_box({"aa", "bbb"}, " + ")}); }, "x = \naa + bbb\n", 11},
    {"BoxesTriedInsideATriedBox",
     [] { return h_box({"let ", hv_box({"x", hov_box({"f", i_box("(", {hv_box({"a", "b"}, " + ")}, "", ")")})}, " = "),
                        " in x end"}); },
     "let x = f(a + b) in x end\n", 24},
    // Tried at its indentation, which lies ahead of the open text, a box fits on a line that holds one more.
    {"BoxTriedRightOfWhereItComesBack", [] { return h_box({"f", i_box("(", {hv_box({"aa", "bb"}, ", ")}, "", ")")}); },
     "f(aa, bb)\n", 8},
    // Tried on the next line, an indented first item begins at its indentation, and keeps it when it comes back.
    {"IndentedFirstItemOfATriedBox", [] { return h_box({"x = ", hv_box({indent("aa"), "bb"}, " ")}); }, "x =   aa bb\n",
     20},
    {"VBoxSpansLines", [] { return hv_box({"a", v_box({"b"}), "c"}, " "); }, "a \nb c\n", 20},
    {"IBoxIndentsWhatFollowsABreak", [] { return i_box({"aaaa", "bbbb", "cccc"}, ", "); },
     "aaaa, \n  bbbb, \n  cccc\n"},
    {"IBoxOfOneItemIndentsIt", [] { return v_box({"aa", indent("bb")}); }, "aa\n  bb\n"},
    // A comment ends its line, and the separator after it is not written.
    {"LineCommentEndsLine", [] { return hv_box({"a", line_comment("-- c"), "b"}, ", "); }, "a, -- c\nb\n", 20},
    {"CommentJointIsABlank", [] { return h_box({"a", "b"}, comment_joint); }, "a b\n"},
    // Texts that would scan as another token, or as a comment, when written together.
    {"TextsThatWouldRunTogether", [] { return h_box({"-", "-1", "-", "set", "~", "isinside", "{", "|=|"}); },
     "- -1- set~ isinside{ |=|\n", 40},
    {"BlankLineMarker", [] { return v_box({"a", blank_line, "b"}); }, "a\n\t\nb\n"},
};
// clang-format on

class Layouts : public testing::TestWithParam<LayoutCase> {
  Heap heap_;
};

TEST_P(Layouts, PrintAsTheRulesSay) { EXPECT_EQ(printed(GetParam().box(), GetParam().width), GetParam().printed); }

INSTANTIATE_TEST_SUITE_P(Boxes, Layouts, testing::ValuesIn(layout_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lists of far more texts than the layout holds before it writes what nothing can move any more.
constexpr int long_list = 20000;

Boxes copies(Box box, int count, Boxes rest = {}) {
  for (int k = 0; k < count; ++k) rest = rest.prepended(box);
  return rest;
}

std::string repeated_text(std::string_view text, int count) {
  std::string texts;
  for (int k = 0; k < count; ++k) texts += text;
  return texts;
}

class LongLayouts : public testing::Test {
  Heap heap_;
};

// As a class body is: once its first declaration has broken the line, the others stand one per line.
TEST_F(LongLayouts, ClassBodyBelowItsKeyword) {
  const Box body = hov_box(copies(v_box({"d"}), long_list), " ");
  const Box module = h_box({"s =", indent(hov_box({"class", indent(body), "end"}, " "))}, " ");
  EXPECT_EQ(printed(module, 10), "s = \n  class \n" + repeated_text("    d \n", long_list) + "  end\n");
}

// An i_box moves an item that spans lines right when the item ends, however long it is.
TEST_F(LongLayouts, ItemThatSpansLinesMovesRightAsAWhole) {
  const Box items = i_box({v_box(copies(Box("a"), long_list)), "b"}, " ");
  EXPECT_EQ(printed(items, 10), repeated_text("  a\n", long_list - 1) + "  a b\n");
}

// What nothing can move any more is written before the rest is laid out: here before a box that cannot be.
TEST_F(LongLayouts, WrittenAsItGoes) {
  const Box unprintable = box::type_name{"T", nullptr};
  const Box conjunction = hv_box(copies(Box("x"), long_list, {unprintable}), " /\\ ");
  std::ostringstream out;
  EXPECT_THROW(print_box(out, conjunction, 60, expand_deferred), InternalFailure);
  EXPECT_TRUE(out.str().starts_with(repeated_text("x /\\ ", 10)));
}

// A deferred operand of a long chain that fits on its line is placed as one text, by the steps of one line: each chain
// of random boxes prints as it does when its operands are laid out by the engine, box by box.
class DeferredOperands : public testing::Test {
 protected:
  Box random_box(int depth) {
    static constexpr std::string_view texts[] = {"a", "bb", "-", "-1", "ccccc", " ", "", "(", ")", soft_gap, "~"};
    static constexpr std::string_view opens[] = {"", "", "(", "let ", "{"};
    static constexpr std::string_view separators[] = {"", " ", ", ", " + ", soft_gap, "-"};
    static constexpr BoxKind kinds[] = {BoxKind::h_box, BoxKind::i_box, BoxKind::hv_box, BoxKind::hov_box,
                                        BoxKind::v_box};
    if (depth == 0 || pick(3) == 0) return Box(texts[pick(std::size(texts))]);
    ListBuilder<Box> items;
    for (std::size_t k = pick(4); k < 4; ++k) items.push_back(random_box(depth - 1));
    const std::string_view open = opens[pick(std::size(opens))];
    const std::string_view close = open.empty() ? "" : ")";
    return make_group({open, items.finish(), separators[pick(std::size(separators))], close,
                       kinds[pick(std::size(kinds) - (pick(8) == 0 ? 0 : 1))]});
  }

  // The chain with its operands deferred, and with them in place.
  std::pair<Box, Box> random_chain() {
    ListBuilder<Box> deferred;
    ListBuilder<Box> in_place;
    operands_.clear();
    for (std::size_t k = 16 + pick(24); k > 0; --k) {
      operands_.push_back(random_box(4));
      in_place.push_back(operands_.back());
      deferred.push_back(box::deferred_value{literal(operands_.size() - 1)});
    }
    const auto chain = [&](Boxes operands) {
      const Box box = hv_box(operands, pick_separator_);
      return lead_ ? h_box({"x = ", box}) : box;
    };
    static constexpr std::string_view chain_separators[] = {" /\\ ", ", ", "-", " "};
    pick_separator_ = chain_separators[pick(std::size(chain_separators))];
    lead_ = pick(2) == 0;
    return {chain(deferred.finish()), chain(in_place.finish())};
  }

  std::string printed(Box box, int width) const {
    std::ostringstream out;
    print_box(out, box, width, [&](Box deferred) {
      const auto* operand = deferred.as<box::deferred_value>();
      if (!operand) return deferred;
      const auto& digits = operand->value.get<value_expr::literal_expr>().literal.get<value_literal::int_>().digits;
      return operands_[std::stoul(std::string(digits.text()))];
    });
    return out.str();
  }

 private:
  std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

  static ValueExpr literal(std::size_t index) {
    return value_expr::literal_expr{{}, value_literal::int_{intern_text(std::to_string(index))}};
  }

  Heap heap_;
  std::mt19937 random_{20261229};
  std::vector<Box> operands_;
  std::string_view pick_separator_;
  bool lead_ = false;
};

TEST_F(DeferredOperands, PrintAsTheEngineLaysThemOut) {
  for (int chain = 0; chain < 4000; ++chain) {
    const auto [deferred, in_place] = random_chain();
    for (const int width : {10, 30, 60}) ASSERT_EQ(printed(deferred, width), printed(in_place, width)) << chain;
  }
}

}  // namespace
}  // namespace vek
