// Each step below is the layout engine's step of the same name, as it goes when the line has room; where it could go
// another way, this gives up and leaves the box to the engine.
#include "pp/one_line.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace vek {
namespace {

class OneLine {
 public:
  OneLine(int width, const Expansion& expand, int column, int indent, bool may_stay_below)
      : full_(std::min(width, INT_MAX - 1) + 1),
        expand_(expand),
        cursor_(column),
        indent_(indent),
        may_stay_below_(may_stay_below) {}

  // Whether the box, and all that the layout placed before it, stay on the line with room after them.
  bool layout_box(Box box) {
    if (box.is<box::label, box::type_name>()) {
      const Box spelled = expand_(box);
      return spelled.address() != box.address() && layout_box(spelled);
    }
    if (const auto group = group_of(box)) return layout_group(*group);
    if (const auto* wrapper = box.as<box::unseparated>()) return layout_box(wrapper->item);
    if (const auto* string = box.as<box::string>()) return place_text(string->text);
    return false;  // a comment, or a deferred box
  }

  LineLayout finish() { return std::move(line_); }

 private:
  // Neither a blank at the end of the line nor a soft gap that fills it: the line has room for both.
  bool place_text(std::string_view text) {
    if (text == soft_gap && full_ - cursor_ < width_of(soft_gap)) return false;
    const int column = cursor_ + leads_;
    if (!text.empty() || line_.texts.empty() || column != end_of_last_) line_.texts.push_back({text, column});
    end_of_last_ = column + width_of(text);
    cursor_ += width_of(text);
    return cursor_ < full_;
  }

  bool place_open(std::string_view open) {
    if (!place_text(open)) return false;
    indent_ += width_of(open);
    return true;
  }

  // A separator that joins a comment to its neighbour comes only with comments.
  bool layout_items(Boxes items, std::string_view separator) {
    if (separator == comment_joint) return false;
    for (; !items.empty(); items = items.tail()) {
      if (!layout_box(items.front())) return false;
      if (!items.is_singleton() && !place_text(items.front().is<box::unseparated>() ? "" : separator)) return false;
    }
    return true;
  }

  bool layout_group(const box::box& group) {
    if (group.kind == BoxKind::v_box) return false;
    const int indent = indent_;
    if (!layout_contents(group)) return false;
    indent_ = indent;
    return place_text(group.close);
  }

  bool layout_contents(const box::box& group) {
    if (group.kind == BoxKind::h_box)
      return (group.open.empty() || place_open(group.open)) && layout_items(group.items, group.separator);
    if (group.items.empty()) return place_text(group.open);
    return group.kind == BoxKind::i_box ? layout_i_box(group) : layout_breakable_box(group);
  }

  // A sole item is indented; where it begins the line, it begins at its indentation.
  bool layout_i_box(const box::box& group) {
    if (!group.items.is_singleton()) return place_open(group.open) && layout_items(group.items, group.separator);
    if (group.open.empty() && line_.texts.empty()) ++line_.leading_indens;
    if (!group.open.empty() && !place_text(group.open)) return false;
    const bool begins_line = cursor_ == indent_;
    indent_ += width_of(group.open) + indent_step;
    if (begins_line) cursor_ = indent_;
    return cursor_ < full_ && layout_items(group.items, group.separator);
  }

  // A box in the middle of the line is tried at the indentation of the next one, and comes back up by its lead if it
  // fits there whole; its texts are placed where they come back to.
  // The first such box, that of a deferred box, may stay on the next line.
  bool layout_breakable_box(const box::box& group) {
    const bool may_stay_below = std::exchange(may_stay_below_, false);
    const int lead = cursor_ - indent_;
    cursor_ = indent_;
    leads_ += lead;
    if (!place_open(group.open) || !layout_items(group.items, group.separator)) return false;
    leads_ -= lead;
    if (cursor_ + lead < full_) {
      cursor_ += lead;
      return true;
    }
    if (!may_stay_below) return false;
    for (LineLayout::Placed& placed : line_.texts) placed.column -= lead;
    end_of_last_ -= lead;
    line_.below = true;
    return true;
  }

  const int full_;  // the cursor's column when the line is exactly full
  const Expansion& expand_;
  LineLayout line_;
  int cursor_;  // the column, on the line on which the boxes under way are tried
  int indent_;
  int leads_ = 0;  // of the boxes under way that are tried on the next line: how far right of the cursor a text ends up
  int end_of_last_ = 0;  // where the last text ends
  bool may_stay_below_;
};

}  // namespace

std::optional<LineLayout> layout_on_one_line(Box box, int width, const Expansion& expand, int column, int indent,
                                             bool may_stay_below) {
  OneLine line(width, expand, column, indent, may_stay_below);
  if (!line.layout_box(box)) return std::nullopt;
  return line.finish();
}

// The first text, if it is empty and begins the line, prints nothing either.
bool print_on_one_line(LayoutPrinter& printer, Box box, int width, const Expansion& expand) {
  const auto line = layout_on_one_line(box, width, expand, 0, 0);
  if (!line) return false;
  for (const LineLayout::Placed& placed : line->texts)
    if (!placed.text.empty() || placed.column != 0)
      printer.print({placed.text.data(), static_cast<std::uint32_t>(placed.text.size()), {}, 0, 0, {}},
                    {0, placed.column});
  printer.finish();
  return true;
}

}  // namespace vek
