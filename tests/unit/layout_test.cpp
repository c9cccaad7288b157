// The layout engine: where each kind of box breaks its lines, at a width of 10 unless a case says otherwise.
#include "pp/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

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
  print_layout(out, lay_out(box, width));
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

}  // namespace
}  // namespace vek
