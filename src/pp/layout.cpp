// The layout engine. Every box is laid out once, from left to right; a part that turns out not to fit, or to fit
// after all, is moved as a whole, and the cursor with it.
#include "pp/layout.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "pp/one_line.h"
#include "pp/output.h"
#include "support/heap.h"

namespace vek {
namespace {

// The blanks and tabs at the end of a comment, as in `-- to do `, take no room: the blank that follows a comment is
// not written after them, so that the comment reads back as it stands and takes the same room when printed again.
int width_of_comment(std::string_view text) { return width_of(text.substr(0, text.find_last_not_of(" \t") + 1)); }

// The functions that return a bool tell whether the enclosing list is to treat what they laid out as spanning lines.
class LayoutEngine {
 public:
  // Most layouts are of a condition of a line or two, whose boxes nest a few deep.
  LayoutEngine(int width, const Expansion& expand, LayoutPrinter& printer)
      : full_(std::min(width, INT_MAX - 1) + 1), expand_(expand), printer_(printer) {
    constexpr std::size_t usual_depth = 16;
    frames_.reserve(usual_depth);
    hov_prefix_.reserve(usual_depth);
  }

  bool layout_box(Box box, BoxKind parent) {
    if (box.is<box::deferred_decl, box::deferred_value>()) return layout_deferred(box, parent);
    // A label or type name that the expansion does not spell out cannot be printed.
    if (box.is<box::label, box::type_name>())
      if (const Box spelled = expand_(box); spelled.address() != box.address()) return layout_box(spelled, parent);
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

  void finish() {
    layout_.write(layout_.text_count(), {}, printer_);
    printer_.finish();
  }

 private:
  using Mark = Layout::Mark;
  using Group = box::box;

  // What a box under way may still do to the texts laid out so far: the parts that it may move, or note as indented,
  // once the item under way has ended, and whether it spans lines whatever follows.
  struct Frame {
    bool spans = false;
    bool spans_with_item = false;  // it spans lines if the item under way does
    std::optional<Mark> indented;  // an i_box's item
    std::optional<Mark> whole;     // a box tried on a new line, which goes back up if it fits there whole
    std::optional<Mark> item;      // the item under way, which may go down to the list's indentation
    bool last = false;
    bool may_shift = false;             // an i_box's item may go right instead, by the indentation step
    int indent = 0;                     // of the item's list
    std::optional<std::size_t> prefix;  // where an hov_box's items side by side begin in hov_prefix_
    std::unique_ptr<Heap> item_heap;    // of its deferred items, the last few of which it holds
    int items_on_heap = 0;
  };

  // Pushes the frame of a box for as long as the box is laid out.
  class FrameGuard {
   public:
    FrameGuard(std::vector<Frame>& frames, bool spans) : frames_(frames) { frames_.emplace_back().spans = spans; }
    ~FrameGuard() { frames_.pop_back(); }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

   private:
    std::vector<Frame>& frames_;
  };

  Frame& frame() { return frames_.back(); }

  // A deferred box is an item of a box under way, and is boxed on a heap of that box's own, which gives way to a new
  // one every so many items and ends with the box. Nothing laid out refers to a box: the layout keeps a copy of each
  // text.
  void open_item_heap() {
    constexpr int items_a_heap = 64;
    constexpr std::size_t item_heap_block = std::size_t{1} << 12;
    Frame& frame = frames_.back();
    if (frame.item_heap && frame.items_on_heap++ < items_a_heap) return;
    frame.item_heap.reset();
    frame.item_heap = std::make_unique<Heap>(item_heap_block);
    frame.items_on_heap = 1;
  }

  // ---- Runs

  // Boxes a deferred box, and lays it out as one run, with the separator that follows it if there is one, where it can.
  bool layout_deferred(Box box, BoxKind parent, std::string_view separator = {}) {
    open_item_heap();
    const Box expanded = expand_(box);
    if (const auto run = parent == BoxKind::v_box ? std::nullopt : place_run(expanded, separator)) return *run;
    const bool spans = layout_box(expanded, parent);
    if (!separator.empty()) append_separator(separator);
    return spans;
  }

  // A deferred box that fits on the rest of its line, as most operands of a long chain do, takes the steps of one line
  // and is placed as one text, without the bookkeeping of parts that may move: a condition of a million comparisons
  // has a few million texts. So does a box that is tried on the next line and stays there, as it fits there whole but
  // not with the lead that would take it back up. Returns whether the box spans lines, if it was placed so.
  std::optional<bool> place_run(Box box, std::string_view separator = {}) {
    if (newline_pending_ || separator_suppressed_ || heh_separator_used_) return std::nullopt;
    const auto group = group_of(box);
    const bool may_stay_below = cursor_.column != indent_ && group && is_breakable(*group) && group->close.empty();
    const auto line = layout_on_one_line(box, full_ - 1, expand_, cursor_.column, indent_, may_stay_below);
    if (!line) return std::nullopt;
    const Coord start = cursor_;
    if (line->below) new_line();
    if (place_line(*line, separator)) return line->below;
    cursor_ = start;
    return std::nullopt;
  }

  static bool is_breakable(const Group& group) {
    return (group.kind == BoxKind::hv_box || group.kind == BoxKind::hov_box) && !group.items.empty();
  }

  // Places the texts of the line, and the separator after them, as one text on the cursor's line, if they can be.
  bool place_line(const LineLayout& line, std::string_view separator) {
    const auto run = join_run(line.texts, separator);
    if (!run) return false;
    const Mark start = layout_.mark();
    cursor_.column = line.texts.front().column;
    put(run_text_, TextRole::code, *run);
    for (int k = 0; k < line.leading_indens; ++k) layout_.inden(start);
    return true;
  }

  // Joins the texts and the separator, which is not white, into run_text_. Each text must begin where the one before
  // it ends, the first that is not empty must not be white, no two touching texts may run together, and the last must
  // not be a soft gap, after which an empty text counts.
  std::optional<TextRun> join_run(std::span<const LineLayout::Placed> texts, std::string_view separator) {
    TextRun run;
    std::string_view touching;
    std::size_t length = 0;
    for (const LineLayout::Placed& placed : texts) {
      if (placed.column != texts.front().column + static_cast<int>(length)) return std::nullopt;
      if (placed.text.empty()) continue;
      const bool white = is_white(placed.text);
      if (length == 0 && white) return std::nullopt;
      if (!white && !touching.empty() && run_together(touching, placed.text)) return std::nullopt;
      if (length == 0) run.first_length = static_cast<std::uint32_t>(placed.text.size());
      run.last_start = static_cast<std::uint32_t>(length);
      length += placed.text.size();
      touching = white ? std::string_view() : placed.text;
    }
    if (length == 0 || texts.back().text == soft_gap) return std::nullopt;
    if (!separator.empty()) {
      if (!touching.empty() && run_together(touching, separator)) return std::nullopt;
      run.last_start = static_cast<std::uint32_t>(length);
    }
    run_text_.resize(length + separator.size());
    char* end = run_text_.data();
    for (const LineLayout::Placed& placed : texts) end = std::ranges::copy(placed.text, end).out;
    std::ranges::copy(separator, end);
    return run;
  }

  // ---- Writing as it goes

  // What the frames inside a frame's item under way may still do to it.
  struct Inner {
    std::size_t movable_from = SIZE_MAX;  // the first text that they may move
    std::size_t indented_at = SIZE_MAX;   // the first text that they will note as indented
    int indented = 0;                     // how many times
    bool spans = false;                   // the item spans lines whatever follows
  };

  // Writes the texts that no box under way can move any more, once enough have been laid out since the last time.
  void write_settled() {
    if (layout_.unwritten_count() < next_write_) return;
    std::size_t end = layout_.text_count();
    std::vector<std::size_t> kept(hov_prefix_.size());
    std::ranges::transform(hov_prefix_, kept.begin(), &Mark::index);
    Inner inner;
    std::size_t prefix_end = hov_prefix_.size();
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
      const std::size_t movable_from = first_movable(*frame, inner, prefix_end);
      for (const auto& mark : {frame->indented, frame->whole, frame->item})
        if (mark) kept.push_back(mark->index);
      end = std::min(end, movable_from);
      absorb(inner, *frame, movable_from);
      if (frame->prefix) prefix_end = *frame->prefix;
    }
    layout_.write(end, std::move(kept), printer_);
    next_write_ = layout_.unwritten_count() + std::max(layout_.unwritten_count(), texts_between_writes);
  }

  void absorb(Inner& inner, const Frame& frame, std::size_t movable_from) const {
    inner.movable_from = std::min(inner.movable_from, movable_from);
    inner.spans = frame.spans || (frame.spans_with_item && inner.spans);
    if (!frame.indented || frame.indented->index > inner.indented_at) return;
    inner.indented = frame.indented->index == inner.indented_at ? inner.indented + 1 : 1;
    inner.indented_at = frame.indented->index;
  }

  // The first text that the frame may still move; SIZE_MAX if it will move none.
  std::size_t first_movable(const Frame& frame, const Inner& inner, std::size_t prefix_end) const {
    std::size_t first = SIZE_MAX;
    if (frame.whole && !(frame.spans || (frame.spans_with_item && inner.spans))) first = frame.whole->index;
    if (frame.item && !item_stays(frame, inner)) first = std::min(first, frame.item->index);
    if (frame.prefix && !restack_moves_nothing(frame, inner, prefix_end))
      first = std::min(first, hov_prefix_[*frame.prefix + 1].index);
    return first;
  }

  // An item that spans lines goes down only if it is the last, and going down to where it begins moves nothing.
  bool item_stays(const Frame& frame, const Inner& inner) const {
    if (frame.may_shift) return false;
    if (inner.spans && !frame.last) return true;
    const auto start = final_start(*frame.item, inner);
    return start && start->column == frame.indent;
  }

  // Where restacking would put each item after the first of an hov_box's items side by side, if they broke the line
  // now, is where it stands.
  bool restack_moves_nothing(const Frame& frame, const Inner& inner, std::size_t prefix_end) const {
    for (std::size_t k = *frame.prefix + 1; k < prefix_end; ++k) {
      const Mark& item = hov_prefix_[k];
      const auto start = k + 1 == prefix_end && frame.item ? final_start(item, inner) : std::optional(item_start(item));
      if (!start || *start != Coord{item.previous.line + 1, frame.indent}) return false;
    }
    return true;
  }

  // Where the item under way will count as beginning when it ends, if nothing inside it can change that any more.
  std::optional<Coord> final_start(Mark item, const Inner& inner) const {
    if (item.index >= layout_.text_count() || inner.movable_from == item.index) return std::nullopt;
    const int pending = inner.indented_at == item.index ? inner.indented : 0;
    return item_start(item) - Coord{0, indent_step * pending};
  }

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

  void put(std::string_view text, TextRole role = TextRole::code, TextRun run = {}) {
    write_settled();
    if (!is_spacing(text)) {
      last_text_index_ = layout_.text_count();
      last_text_ = cursor_;
      last_text_role_ = role;
    }
    layout_.at(text, cursor_, role, run);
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

  // Lays out the first of the items, and the separator unless that item is the last. A deferred item takes a separator
  // that is not white, as ` /\ ` after an operand of a chain, into its run.
  bool layout_item(Boxes items, std::string_view separator, BoxKind parent) {
    if (!items.is_singleton() && items.front().is<box::deferred_decl, box::deferred_value>() && !is_white(separator) &&
        separator != comment_joint)
      return layout_deferred(items.front(), parent, separator);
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
    frame().spans_with_item = frame().may_shift = true;
    for (; !items.empty(); items = items.tail()) {
      const Mark item = *(frame().item = layout_.mark());
      const bool spans = layout_item(items, separator, BoxKind::i_box);
      frame().item.reset();
      if (!spans && !overflows()) continue;
      indent_ += indent_step;
      move(item, spans ? Coord{0, indent_step} : Coord{1, indent_ - layout_.layout_start(item).column});
      frame().spans = true;
      frame().may_shift = false;
      layout_hv_items(items.tail(), separator);
      return true;
    }
    return false;
  }

  bool layout_hv_items(Boxes items, std::string_view separator) {
    bool broke = false;
    frame().spans_with_item = true;
    frame().indent = indent_;
    for (; !items.empty(); items = items.tail()) {
      const bool last = frame().last = items.is_singleton();
      const Mark item = *(frame().item = layout_.mark());
      const bool spans = layout_item(items, separator, BoxKind::hv_box);
      frame().item.reset();
      broke |= spans || overflows() || (!last && cursor_.column == full_);
      frame().spans |= broke;
      if (overflows() && (last || !spans)) move_down(item);
    }
    return broke;
  }

  // Side by side, until an item breaks the line; then those so far are stacked, and the others follow below.
  bool layout_hov_items(Boxes items, std::string_view separator) {
    const std::size_t first = hov_prefix_.size();
    bool broke = false;
    frame().spans_with_item = true;
    frame().indent = indent_;
    frame().prefix = first;
    for (; !items.empty() && !broke; items = items.tail()) {
      const bool last = frame().last = items.is_singleton();
      const Mark item = *(frame().item = hov_prefix_.emplace_back(layout_.mark()));
      const bool spans = layout_item(items, separator, BoxKind::hov_box);
      frame().item.reset();
      const bool line_ended = spans || (!last && newline_pending_);
      broke = line_ended || overflows() || (!last && cursor_.column == full_);
      if (overflows() && (last || !line_ended)) move_down(item);
    }
    if (broke) restack_hov_items(std::span(hov_prefix_).subspan(first + 1));
    hov_prefix_.resize(first);
    frame().prefix.reset();
    frame().spans = broke;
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
    const FrameGuard guard(frames_, group.kind == BoxKind::v_box);
    if (group.kind == BoxKind::v_box)
      start_row();
    else
      realise_pending_newline();
    const int indent = indent_;
    const bool spans = layout_contents(group, parent);
    frame().spans |= spans;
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
    if (bare && !in_v_box) frame().indented = item;
    if (!bare) place_text(group.open);
    const bool begins_line = in_v_box || cursor_.column == indent_;
    indent_ += width_of(group.open) + indent_step;
    if (begins_line) cursor_.column = indent_;
    frame().spans_with_item = true;
    const bool spans = layout_item(group.items, group.separator, bare && !in_v_box ? BoxKind::i_box : parent);
    if (bare && !in_v_box) layout_.inden(item);
    frame().indented.reset();
    return spans;
  }

  // An hv_box or hov_box in the middle of a line is tried on the next line, and moved back up if it fits there whole.
  bool layout_breakable_box(const Group& group) {
    const Coord start = cursor_;
    const int lead = start.column - indent_;
    if (lead != 0) new_line();
    const Mark whole = layout_.mark();
    if (lead != 0) frame().whole = whole;
    place_open(group.open);
    const bool broke = group.kind == BoxKind::hv_box ? layout_hv_items(group.items, group.separator)
                                                     : layout_hov_items(group.items, group.separator);
    frame().whole.reset();
    if (broke || lead == 0) return broke;
    if (cursor_.column + lead >= full_ || cursor_.line > start.line + 1) return true;
    move(whole, {-1, lead});
    return newline_pending_;
  }

  const int full_;  // the cursor's column when the line is exactly full
  const Expansion& expand_;
  LayoutPrinter& printer_;
  Layout layout_;
  std::vector<Frame> frames_;  // of the boxes under way, outermost first
  // How many texts may wait to be written before it is time to look again. A condition of a line or two is written
  // only when it is laid out.
  static constexpr std::size_t texts_between_writes = 4096;
  std::size_t next_write_ = texts_between_writes;
  Coord cursor_;
  int indent_ = 0;
  bool newline_pending_ = false;                // a comment has ended the line: the next visible text starts a new one
  bool separator_suppressed_ = false;           // the last text was a comment
  bool heh_separator_used_ = false;             // a comment joint has been placed since a list last ended
  std::vector<Mark> hov_prefix_;                // the items that stand side by side so far, of every hov_box under way
  std::string run_text_;                        // the texts of the last run, joined
  Coord last_text_;                             // where the last text that is not mere spacing begins
  std::optional<std::size_t> last_text_index_;  // and its place in the layout, once there is one
  TextRole last_text_role_ = TextRole::code;
};

}  // namespace

void print_box(std::ostream& out, Box box, int width, const Expansion& expand, std::string lead) {
  LayoutPrinter printer(out, std::move(lead));
  const Box expanded = expand(box);
  if (print_on_one_line(printer, expanded, width, expand)) return;
  LayoutEngine engine(width, expand, printer);
  engine.layout_box(expanded, BoxKind::h_box);
  engine.finish();
}

}  // namespace vek
