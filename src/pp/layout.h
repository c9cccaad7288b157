// Laid-out text: every text of a box with the line and column at which it begins.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pp/box.h"
#include "support/failure.h"

namespace vek {

// How far right of its list an indented item goes.
inline constexpr int indent_step = 2;

inline int width_of(std::string_view text) { return static_cast<int>(text.size()); }

// A place in the output, counted from 0, or the offset between two places.
struct Coord {
  int line = 0;
  int column = 0;

  friend Coord operator+(Coord a, Coord b) { return {a.line + b.line, a.column + b.column}; }
  friend Coord operator-(Coord a, Coord b) { return {a.line - b.line, a.column - b.column}; }
  bool operator==(const Coord&) const = default;
};

enum class TextRole : std::uint8_t {
  code,
  line_comment,
  block_comment,       // one that ends on the line on which this piece begins
  open_block_comment,  // one that does not
};

class LayoutPrinter;

// A text may be a run of texts that stand side by side, written as they would be one by one: only its first can run
// together with the text before it, and the text after it only with its last.
struct TextRun {
  std::uint32_t first_length = 0;  // 0 for a text of its own
  std::uint32_t last_start = 0;
};

// Each text is placed relative to the one before it, so moving everything from some text on changes a single step.
// The texts are written as soon as nothing can move them any more; the layout holds only those after them, and the
// few written ones at which a part begins that is still being laid out.
class Layout {
 public:
  struct Text {
    const char* start;
    std::uint32_t length;  // a text is part of a run's input or made from it, which positions count in 32 bits
    Coord step;
    std::uint32_t indens : 30;  // how many indented items begin with this text
    std::uint32_t role_ : 2;
    TextRun run;

    std::string_view characters() const { return {start, length}; }
    std::string_view first() const {
      return run.first_length == 0 ? characters() : characters().substr(0, run.first_length);
    }
    TextRole role() const { return static_cast<TextRole>(role_); }
  };

  // Where a part of the layout begins. It holds until something before the part is moved.
  struct Mark {
    std::size_t index;
    Coord previous;  // where the text before the part begins
  };

  // Most layouts are of a condition of a line or two.
  Layout() { texts_.reserve(64); }

  Mark mark() {
    marked_ = text_count();
    return {text_count(), last_};
  }

  // Keeps a copy of the text: the box that holds it may end before it is written. An empty one has nothing to keep.
  void at(std::string_view text, Coord position, TextRole role, TextRun run = {}) {
    if (changes_nothing(text, position)) return;
    const char* const start = text.empty() ? nullptr : characters_.copy(text, text_count());
    texts_.push_back(
        {start, static_cast<std::uint32_t>(text.size()), position - last_, 0, static_cast<std::uint32_t>(role), run});
    last_ = position;
    last_length_ = static_cast<int>(text.size());
    after_soft_gap_ = text == soft_gap;
  }

  // Moves all texts from the mark on. A written text cannot move.
  void adjust(Mark part, Coord offset) {
    if (offset == Coord{}) return;
    if (part.index < written_) no_rule_applicable();
    text(part.index).step = text(part.index).step + offset;
    last_ = last_ + offset;
  }

  // The texts laid out so far, written or not.
  std::size_t text_count() const { return written_ + texts_.size(); }
  std::size_t unwritten_count() const { return texts_.size(); }

  // Notes that the part is an indented item.
  void inden(Mark part) { ++text(part.index).indens; }

  // Where the part's first text begins, and how many indented items begin with it.
  Coord layout_start(Mark part) const { return part.previous + text(part.index).step; }
  int indens(Mark part) const { return static_cast<int>(text(part.index).indens); }

  // Writes the texts before `end`, keeping those at which the parts of `kept` begin.
  void write(std::size_t end, std::vector<std::size_t> kept, LayoutPrinter& printer);

 private:
  Text& text(std::size_t index) { return index < written_ ? kept_text(index) : texts_[index - written_]; }
  const Text& text(std::size_t index) const { return const_cast<Layout&>(*this).text(index); }
  Text& kept_text(std::size_t index);

  // An empty text that begins where the text before it ends, and that no part begins with, is not kept: it moves only
  // along with that text, and so prints nothing. A third of the texts of a module are such. After a soft gap the
  // cursor may have moved on without a text, and there an empty text can print blanks.
  bool changes_nothing(std::string_view text, Coord position) const {
    if (!text.empty() || text_count() == 0 || marked_ == text_count()) return false;
    return !after_soft_gap_ && position == last_ + Coord{0, last_length_};
  }

  // The characters of the texts not yet written, in blocks that go once all their texts are written.
  class Characters {
   public:
    const char* copy(std::string_view text, std::size_t index);
    void written(std::size_t count);

   private:
    struct Block {
      std::unique_ptr<char[]> characters;
      std::size_t size;
      std::size_t used;
      std::size_t texts_end;  // the index after its last text
    };
    std::vector<Block> blocks_;
  };

  std::vector<Text> texts_;  // those not yet written, which a write takes from the front
  Characters characters_;
  std::size_t written_ = 0;                         // how many are
  Coord written_end_;                               // where the last written text begins
  std::vector<std::pair<std::size_t, Text>> kept_;  // written texts at which a part begins, by index
  Coord last_;
  int last_length_ = 0;
  bool after_soft_gap_ = false;
  std::size_t marked_ = 0;  // the text count when the last mark was taken
};

// The box that is to be laid out for a box: for a deferred one, the box that it stands for; for a label or a type name,
// its text.
using Expansion = std::function<Box(Box)>;

// Lays out the expansion of the box from line 0, column 0, and writes it, with a newline after the last text. A line
// is full when it holds `width` + 1 characters; no text is ever cut. Each deferred box is expanded when the layout
// reaches it, on a heap that ends soon after it is laid out, and so is each label and type name, on the heap of the
// box around it. `lead`, whole lines, comes first, written in one piece with the first lines of the layout.
void print_box(std::ostream& out, Box box, int width, const Expansion& expand, std::string lead = {});

}  // namespace vek
