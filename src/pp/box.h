// Layout boxes: the texts of a module or a condition, grouped by how they may be broken into lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ast/list.h"
#include "ast/term_types.h"
#include "support/position.h"

namespace vek {

enum class BoxKind : std::uint8_t {
  v_box,    // the items one below the other
  h_box,    // side by side
  i_box,    // side by side, and indented after a line break
  hv_box,   // filled into lines
  hov_box,  // all on one line, or else one below the other
};

// clang-format off
namespace box {
struct box; struct plain; struct string; struct block_comm; struct line_comm; struct unseparated; struct label;
struct type_name; struct deferred_decl; struct deferred_value;
}
// clang-format on

struct Box : Term<box::box, box::plain, box::string, box::block_comm, box::line_comm, box::unseparated, box::label,
                  box::type_name, box::deferred_decl, box::deferred_value> {
  using Term::Term;
  Box() = default;
  Box(std::string_view text);
  Box(const char* text) : Box(std::string_view(text)) {}
};
using Boxes = List<Box>;

// clang-format off
namespace box {
// The open text, the items with the separator after each but the last, and the close text.
struct box    { std::string_view open; Boxes items; std::string_view separator; std::string_view close; BoxKind kind; };
// A box without open and close texts, as most are, in little more than half the room. Made by make_group.
struct plain  { Boxes items; std::string_view separator; BoxKind kind; };
struct string { std::string_view text; };

// Made by comment keeping. A comment comes in pieces of at most one line; `goes_on` marks all but the last.
struct block_comm  { std::string_view text; bool newline_before; bool newline_after; bool goes_on; };
struct line_comm   { std::string_view text; bool newline_before; };
struct unseparated { Box item; };  // an item after which its list writes no separator

// Only in conditions, and replaced before layout: how these read depends on the state of the run.
struct label     { std::optional<Pos> pos; std::string_view text; };
struct type_name { Box name; TypeId id; };

// Boxed only when the layout reaches it, and on a heap that ends once it is laid out, so that the boxes of a long
// module or condition are never all held at once: a declaration, or an operand of a long chain.
struct deferred_decl  { Decl decl; };
struct deferred_value { ValueExpr value; };
}  // namespace box
// clang-format on

inline Box::Box(std::string_view text) : Box(box::string{text}) {}

// A box of the smaller form where it has neither open nor close text.
inline Box make_group(const box::box& group) {
  if (group.open.empty() && group.close.empty()) return box::plain{group.items, group.separator, group.kind};
  return group;
}

// The texts, items and kind of a box of either form; none for any other box.
inline std::optional<box::box> group_of(Box box) {
  if (const auto* group = box.as<box::box>()) return *group;
  if (const auto* plain = box.as<box::plain>()) return box::box{"", plain->items, plain->separator, "", plain->kind};
  return std::nullopt;
}

// The texts that layout treats specially, besides "" and " ". A blank is dropped at the end of a full line.
inline constexpr std::string_view soft_gap = "   ";       // dropped too, and then it fills the line
inline constexpr std::string_view blank_line = "\t";      // an item that stands alone on its line
inline constexpr std::string_view comment_joint = "heh";  // a separator: the blank between a comment and its neighbour

// Whether a separator, open or close text is mere spacing.
inline bool is_spacing(std::string_view text) { return text.empty() || text == " " || text == soft_gap; }

// Whether a text writes nothing that can be seen.
inline bool is_white(std::string_view text) { return is_spacing(text) || text == blank_line; }

// hv_box(items, ", ") or hv_box("(", items, ", ", ")"), and so on for each kind.
template <BoxKind kind>
struct BoxMaker {
  Box operator()(std::string_view open, Boxes items, std::string_view separator, std::string_view close) const {
    return make_group({open, items, separator, close, kind});
  }
  Box operator()(Boxes items, std::string_view separator = "") const { return (*this)("", items, separator, ""); }
};
inline constexpr BoxMaker<BoxKind::v_box> v_box;
inline constexpr BoxMaker<BoxKind::h_box> h_box;
inline constexpr BoxMaker<BoxKind::i_box> i_box;
inline constexpr BoxMaker<BoxKind::hv_box> hv_box;
inline constexpr BoxMaker<BoxKind::hov_box> hov_box;

inline Box indent(Box item) { return i_box({item}); }

inline Box bracketed(Box item) { return hv_box("(", {item}, "", ")"); }

inline Box comma_list(Boxes items) { return hv_box(items, ", "); }

// What follows a name in f(a, b), O[i] and O{y for x}.
inline Box argument_list(std::string_view open, Boxes items, std::string_view close) {
  return i_box(open, {comma_list(items)}, "", close);
}

// Something between two keywords: `while c do`, `hide x in`.
inline Box clause(Box first_word, Box item, Box last_word) {
  return hov_box({first_word, indent(item), last_word}, " ");
}

}  // namespace vek
