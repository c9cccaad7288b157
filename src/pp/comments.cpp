#include "pp/comments.h"

#include <utility>

#include "pp/box_rules.h"
#include "pp/comment_reader.h"
#include "pp/texts.h"
#include "support/failure.h"

namespace vek {
namespace {

bool is_blank_line(Box box) { return box.is<box::string>() && box.get<box::string>().text == blank_line; }

bool begins_line(Box piece) {
  const auto* block = piece.as<box::block_comm>();
  return block ? block->newline_before : piece.get<box::line_comm>().newline_before;
}

Box joined(Box first, Box second) { return h_box({first, second}, comment_joint); }

// The inner hv_box lets the item move to the next line together with the first piece of its comments.
Box glued(Box item, std::string_view separator, Boxes pieces) {
  const Boxes items = pieces.tail().prepended(hv_box({h_box({item, pieces.front()}, separator)}));
  if (separator == comment_joint) return h_box(items, comment_joint);
  return box::unseparated{h_box(items)};
}

// Comments above a value definition go below the blank line that precedes it.
Box with_comments_above(Box box, Box comments) {
  const auto group = group_of(box);
  if (!group || group->items.empty() || !is_blank_line(group->items.front())) return joined(comments, box);
  return make_group(
      {"", group->items.tail().prepended(comments).prepended(blank_line), comment_joint, "", group->kind});
}

class CommentKeeper {
 public:
  CommentKeeper(std::string_view source, int line_length) : reader_(source, line_length) {}

  Box keep_comments(Box module) {
    const Boxes leading = reader_.leading_comments();
    Box box = attach_comments(module);
    if (!leading.empty()) box = v_box({h_box(leading), blank_line, box});
    const auto trailing = take_pending();
    return trailing ? h_box({box, *trailing}) : box;
  }

 private:
  Box attach_comments(Box box) {
    if (box.is<box::deferred_decl, box::deferred_value>()) return attach_comments(expand_deferred(box));
    const auto above = take_pending();
    if (const auto* string = box.as<box::string>()) {
      if (is_blank_line(box)) return above ? joined(box, *above) : box;
      const Box text = read_over_token(string->text);
      return above ? joined(*above, text) : text;
    }
    const auto group = group_of(box);
    if (!group) no_rule_applicable();
    const Box result = attach_to_group(*group);
    if (!above) return result;
    return with_comments_above(result, group->kind == BoxKind::i_box ? indent(*above) : *above);
  }

  Box read_over_token(std::string_view text) {
    const Boxes tokens = reader_.tokens_parted_by_comments(text);
    if (!tokens.empty()) return attach_comments(h_box(tokens));
    return join_comments(text, reader_.skip_source_token(text), comment_joint);
  }

  Box attach_to_group(box::box group) {
    const Boxes after_open = read_over_text(group.open);
    if (after_open.empty())
      group.items = attach_item_comments(group.items, group.separator);
    else
      move_open_into_items(group, after_open);
    return attach_after_close(make_group(group), group.close);
  }

  // Only an item can carry comments.
  void move_open_into_items(box::box& group, Boxes after_open) {
    const Box open = join_comments(strip_blanks(std::exchange(group.open, "")), after_open, comment_joint);
    if (group.items.empty()) group.separator = comment_joint;
    const Box first = is_spacing(group.separator) ? open : box::unseparated{open};
    group.items = attach_item_comments(group.items, group.separator).prepended(first);
  }

  Boxes attach_item_comments(Boxes items, std::string_view separator) {
    ListBuilder<Box> result;
    for (; !items.empty(); items = items.tail()) {
      const Box item = attach_comments(items.front());
      result.push_back(items.is_singleton() ? item : attach_around(item, separator, separator));
    }
    return result.finish();
  }

  // Reads over a separator or close text, and gives the box the comments on both sides of that text. Mere spacing
  // takes none, and leaves those that are pending to what follows.
  Box attach_around(Box box, std::string_view text, std::string_view joint) {
    if (is_spacing(text)) return box;
    if (const auto before = take_pending()) box = joined(box, *before);
    return join_comments(box, read_over_text(text), joint);
  }

  // Own-line comments before a close text go below it, with those that follow it in the source, so that printing the
  // output again finds them where it puts them: in `f(x` `-- c` `)`, as in `f(x)` `-- c`, the comment is held for the
  // next text. A comment on the line of the close text then goes below them, which keeps the order.
  Box attach_after_close(Box box, std::string_view close) {
    if (is_spacing(close)) return box;
    const Boxes before = std::exchange(pending_pieces_, {});
    const Boxes after = read_over_text(close);
    if (before.empty()) return join_comments(box, after, comment_joint);
    ListBuilder<Box> pieces;
    pieces.append(before);
    pending_pieces_ = pieces.finish(after);
    return box;
  }

  Boxes read_over_text(std::string_view text) {
    return is_spacing(text) ? Boxes{} : reader_.skip_source_token(strip_blanks(text));
  }

  Box join_comments(Box box, Boxes pieces, std::string_view separator) {
    if (pieces.empty()) return box;
    if (!begins_line(pieces.front())) return glued(box, separator, pieces);
    pending_pieces_ = pieces;
    return box;
  }

  std::optional<Box> take_pending() {
    const Boxes pieces = std::exchange(pending_pieces_, {});
    return pieces.empty() ? std::nullopt : std::optional<Box>(h_box(pieces));
  }

  CommentReader reader_;
  Boxes pending_pieces_;  // of the comments held back for the next text
};

}  // namespace

Box keep_comments(Box module, std::string_view source, int line_length) {
  if (source.find("--") == std::string_view::npos && source.find("/*") == std::string_view::npos) return module;
  return CommentKeeper(source, line_length).keep_comments(module);
}

}  // namespace vek
