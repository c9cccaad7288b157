// The layout engine. Every box is laid out once, from left to right; a part that turns out not to fit, or to fit
// after all, is moved as a whole, and the cursor with it.
#include "pp/layout.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <utility>

namespace vek {
namespace {

constexpr int indent_step = 2;

int width_of(std::string_view text) { return static_cast<int>(text.size()); }

// The blanks and tabs at the end of a comment, as in `-- to do `, take no room: the blank that follows a comment is
// not written after them, so that the comment reads back as it stands and takes the same room when printed again.
int width_of_comment(std::string_view text) { return width_of(text.substr(0, text.find_last_not_of(" \t") + 1)); }

// The functions that return a bool tell whether the enclosing list is to treat what they laid out as spanning lines.
class LayoutEngine {
 public:
  explicit LayoutEngine(int width) : full_(std::min(width, INT_MAX - 1) + 1) {}

  bool layout_box(Box box, BoxKind parent) {
    if (const auto group = group_of(box)) return layout_group(*group, parent);
    if (const auto* wrapper = box.as<box::unseparated>()) return layout_box(wrapper->item, parent);
    if (const auto* string = box.as<box::string>())
      place_text(string->text);
    else if (const auto* piece = box.as<box::block_comm>())
      place_block_comm(*piece);
    else
      place_line_comm(box.get<box::line_comm>());
    return false;
  }

  Layout finish() { return std::move(layout_); }

 private:
  using Mark = Layout::Mark;
  using Group = box::box;

  // ---- The cursor

  bool overflows() const { return cursor_.column > full_; }

  void new_line() { cursor_ = {cursor_.line + 1, indent_}; }

  void realise_pending_newline() {
    if (std::exchange(newline_pending_, false)) new_line();
  }

  // Goes to the indentation: on this line if that still lies ahead, else on the next.
  void start_row() {
    if (std::exchange(newline_pending_, false) || cursor_.column > indent_) new_line();
    cursor_.column = indent_;
  }

  // Where a comment that begins a line in the source may stand: no text before it on the line. The cursor can stand at
  // the indentation after a text, as after `mk` in `mk(x)` when the arguments are indented past it.
  bool at_line_start() const {
    return cursor_.column == indent_ && (!last_text_index_ || last_text_.line != cursor_.line);
  }

  // A comment can follow a line comment on its line only by becoming part of it.
  bool after_line_comment() const {
    return last_text_index_ && last_text_.line == cursor_.line && last_text_role_ == TextRole::line_comment;
  }

  void start_comment(bool newline_before) {
    if ((newline_before && !at_line_start()) || after_line_comment()) new_line();
  }

  void move(Mark part, Coord offset) {
    layout_.adjust(part, offset);
    cursor_ = cursor_ + offset;
    if (last_text_index_ && *last_text_index_ >= part.index) last_text_.line += offset.line;
  }

  // An indented item counts from where it would begin without its indentation.
  Coord item_start(Mark item) const {
    return layout_.layout_start(item) - Coord{0, indent_step * layout_.indens(item)};
  }

  // Gives an item that has run past the width the next line, unless it already begins a line.
  void move_down(Mark item) {
    if (const int start = item_start(item).column; start != indent_) move(item, {1, indent_ - start});
  }

  // ---- Texts

  void put(std::string_view text, TextRole role = TextRole::code) {
    if (!is_spacing(text)) {
      last_text_index_ = layout_.text_count();
      last_text_ = cursor_;
      last_text_role_ = role;
    }
    layout_.at(text, cursor_, role);
    cursor_.column += role == TextRole::code ? width_of(text) : width_of_comment(text);
  }

  void place_text(std::string_view text) {
    if (!is_spacing(text)) realise_pending_newline();
    const int room = full_ - cursor_.column;
    if (text == " " && room == 0) {
      put("");
    } else if (text == soft_gap && 0 <= room && room < width_of(soft_gap)) {
      put("");
      cursor_.column = full_;
    } else {
      put(text);
    }
  }

  // What follows is indented to the end of the open text.
  void place_open(std::string_view open) {
    place_text(open);
    indent_ += width_of(open);
  }

  // True if the close text was the one to overflow, and went to the next line. An empty one never is.
  bool place_close(std::string_view close) {
    if (close.empty()) {
      place_text(close);
      return false;
    }
    const Mark text = layout_.mark();
    const int start = cursor_.column;
    place_text(close);
    if (start > full_ || !overflows()) return false;
    move(text, {1, indent_ - start});
    return true;
  }

  void place_block_comm(const box::block_comm& piece) {
    start_comment(piece.newline_before);
    const bool open = piece.goes_on || piece.text.find('\n') != std::string_view::npos;
    put(piece.text, open ? TextRole::open_block_comment : TextRole::block_comment);
    separator_suppressed_ = true;
    newline_pending_ |= piece.newline_after;
  }

  void place_line_comm(const box::line_comm& piece) {
    start_comment(piece.newline_before);
    put(piece.text, TextRole::line_comment);
    separator_suppressed_ = true;
    newline_pending_ = true;
  }

  // ---- Lists

  // Lays out the first of the items, and the separator unless that item is the last.
  bool layout_item(Boxes items, std::string_view separator, BoxKind parent) {
    const bool spans = layout_box(items.front(), parent);
    if (items.is_singleton())
      end_list(separator);
    else
      append_separator(items.front().is<box::unseparated>() ? "" : separator);
    return spans;
  }

  // A comment swallows the separator that follows it.
  void append_separator(std::string_view separator) {
    if (separator == comment_joint) {
      heh_separator_used_ = true;
      separator = " ";
    }
    place_text(std::exchange(separator_suppressed_, false) ? "" : separator);
  }

  // But not when it was joined to an item, whose own separator is still to come.
  void end_list(std::string_view separator) {
    if (std::exchange(heh_separator_used_, false) || separator == comment_joint) separator_suppressed_ = false;
  }

  void layout_h_items(Boxes items, std::string_view separator) {
    for (; !items.empty(); items = items.tail()) layout_item(items, separator, BoxKind::h_box);
  }

  void layout_v_items(Boxes items, std::string_view separator) {
    for (; !items.empty(); items = items.tail()) {
      start_row();
      layout_item(items, separator, BoxKind::v_box);
    }
  }

  // Side by side up to the first item that spans lines or overflows; from there on indented, and filled into lines.
  bool layout_i_items(Boxes items, std::string_view separator) {
    for (; !items.empty(); items = items.tail()) {
      const Mark item = layout_.mark();
      const bool spans = layout_item(items, separator, BoxKind::i_box);
      if (!spans && !overflows()) continue;
      indent_ += indent_step;
      move(item, spans ? Coord{0, indent_step} : Coord{1, indent_ - layout_.layout_start(item).column});
      layout_hv_items(items.tail(), separator);
      return true;
    }
    return false;
  }

  bool layout_hv_items(Boxes items, std::string_view separator) {
    bool broke = false;
    for (; !items.empty(); items = items.tail()) {
      const bool last = items.is_singleton();
      const Mark item = layout_.mark();
      const bool spans = layout_item(items, separator, BoxKind::hv_box);
      broke |= spans || overflows() || (!last && cursor_.column == full_);
      if (overflows() && (last || !spans)) move_down(item);
    }
    return broke;
  }

  // Side by side, until an item breaks the line; then those so far are stacked, and the others follow below.
  bool layout_hov_items(Boxes items, std::string_view separator) {
    const std::size_t first = hov_prefix_.size();
    bool broke = false;
    for (; !items.empty() && !broke; items = items.tail()) {
      const bool last = items.is_singleton();
      const Mark item = hov_prefix_.emplace_back(layout_.mark());
      const bool spans = layout_item(items, separator, BoxKind::hov_box);
      const bool line_ended = spans || (!last && newline_pending_);
      broke = line_ended || overflows() || (!last && cursor_.column == full_);
      if (overflows() && (last || !line_ended)) move_down(item);
    }
    if (broke) restack_hov_items(std::span(hov_prefix_).subspan(first + 1));
    hov_prefix_.resize(first);
    layout_v_items(items, separator);
    return broke;
  }

  // Moves each item to the indentation, on the line after the last text of the item before it.
  void restack_hov_items(std::span<const Mark> items) {
    int moved = 0;  // the columns by which the items before have taken this one along
    for (const Mark& item : items) {
      const Coord offset = Coord{item.previous.line + 1, indent_} - item_start(item);
      move(item, {offset.line, offset.column - std::exchange(moved, offset.column)});
    }
  }

  // ---- Boxes

  bool layout_group(const Group& group, BoxKind parent) {
    if (group.kind == BoxKind::v_box)
      start_row();
    else
      realise_pending_newline();
    const int indent = indent_;
    const bool spans = layout_contents(group, parent);
    indent_ = indent;
    const bool close_moved = place_close(group.close);
    return spans || (close_moved && group.kind != BoxKind::h_box);
  }

  // All but the close text. The caller restores the indentation.
  bool layout_contents(const Group& group, BoxKind parent) {
    if (group.kind == BoxKind::h_box) {
      if (!group.open.empty()) place_open(group.open);
      layout_h_items(group.items, group.separator);
      return false;
    }
    if (group.kind == BoxKind::v_box) {
      place_open(group.open);
      layout_v_items(group.items, group.separator);
      return true;
    }
    if (group.items.empty()) {
      place_text(group.open);
      return false;
    }
    return group.kind == BoxKind::i_box ? layout_i_box(group, parent) : layout_breakable_box(group);
  }

  bool layout_i_box(const Group& group, BoxKind parent) {
    if (!group.items.is_singleton()) {
      place_open(group.open);
      return layout_i_items(group.items, group.separator);
    }
    const bool bare = group.open.empty();
    const bool in_v_box = bare && parent == BoxKind::v_box;
    const Mark item = layout_.mark();
    if (!bare) place_text(group.open);
    const bool begins_line = in_v_box || cursor_.column == indent_;
    indent_ += width_of(group.open) + indent_step;
    if (begins_line) cursor_.column = indent_;
    const bool spans = layout_item(group.items, group.separator, bare && !in_v_box ? BoxKind::i_box : parent);
    if (bare && !in_v_box) layout_.inden(item);
    return spans;
  }

  // An hv_box or hov_box in the middle of a line is tried on the next line, and moved back up if it fits there whole.
  bool layout_breakable_box(const Group& group) {
    const Coord start = cursor_;
    const int lead = start.column - indent_;
    if (lead != 0) new_line();
    const Mark whole = layout_.mark();
    place_open(group.open);
    const bool broke = group.kind == BoxKind::hv_box ? layout_hv_items(group.items, group.separator)
                                                     : layout_hov_items(group.items, group.separator);
    if (broke || lead == 0) return broke;
    if (cursor_.column + lead >= full_ || cursor_.line > start.line + 1) return true;
    move(whole, {-1, lead});
    return newline_pending_;
  }

  const int full_;  // the cursor's column when the line is exactly full
  Layout layout_;
  Coord cursor_;
  int indent_ = 0;
  bool newline_pending_ = false;                // a comment has ended the line: the next visible text starts a new one
  bool separator_suppressed_ = false;           // the last text was a comment
  bool heh_separator_used_ = false;             // a comment joint has been placed since a list last ended
  std::vector<Mark> hov_prefix_;                // the items that stand side by side so far, of every hov_box under way
  Coord last_text_;                             // where the last text that is not mere spacing begins
  std::optional<std::size_t> last_text_index_;  // and its place in the layout, once there is one
  TextRole last_text_role_ = TextRole::code;
};

}  // namespace

Layout lay_out(Box box, int width) {
  LayoutEngine engine(width);
  engine.layout_box(box, BoxKind::h_box);
  return engine.finish();
}

}  // namespace vek
