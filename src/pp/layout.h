// Laid-out text: every text of a box with the line and column at which it begins.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "pp/box.h"

namespace vek {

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

// Each text is placed relative to the one before it, so moving everything from some text on changes a single step.
class Layout {
 public:
  struct Text {
    const char* start;
    std::uint32_t length;  // a text is part of a run's input or made from it, which positions count in 32 bits
    Coord step;
    std::uint32_t indens : 30;  // how many indented items begin with this text
    std::uint32_t role_ : 2;

    std::string_view characters() const { return {start, length}; }
    TextRole role() const { return static_cast<TextRole>(role_); }
  };

  // Where a part of the layout begins. It holds until something before the part is moved.
  struct Mark {
    std::size_t index;
    Coord previous;  // where the text before the part begins
  };

  Mark mark() {
    marked_ = texts_.size();
    return {texts_.size(), last_};
  }

  void at(std::string_view text, Coord position, TextRole role) {
    if (changes_nothing(text, position)) return;
    texts_.push_back(
        {text.data(), static_cast<std::uint32_t>(text.size()), position - last_, 0, static_cast<std::uint32_t>(role)});
    last_ = position;
    last_text_ = text;
  }

  // Moves all texts from the mark on.
  void adjust(Mark part, Coord offset) {
    texts_[part.index].step = texts_[part.index].step + offset;
    last_ = last_ + offset;
  }

  std::size_t text_count() const { return texts_.size(); }

  // Notes that the part is an indented item.
  void inden(Mark part) { ++texts_[part.index].indens; }

  // Where the part's first text begins, and how many indented items begin with it.
  Coord layout_start(Mark part) const { return part.previous + texts_[part.index].step; }
  int indens(Mark part) const { return static_cast<int>(texts_[part.index].indens); }

  template <class Visit>
  void for_each_text(Visit visit) const {
    texts_.for_each(visit);
  }

 private:
  // A store that grows by blocks twice as large each time, and never moves what it holds: a layout of a million texts
  // is not copied while it is made, nor held twice.
  class TextStore {
   public:
    std::size_t size() const { return size_; }

    void push_back(const Text& text) {
      if (next_ == block_end_) add_block();
      *next_++ = text;
      ++size_;
    }

    Text& operator[](std::size_t index) {
      const auto block = static_cast<std::size_t>(std::bit_width(index / first_block + 1) - 1);
      return blocks_[block][index - first_block * ((std::size_t{1} << block) - 1)];
    }
    const Text& operator[](std::size_t index) const { return const_cast<TextStore&>(*this)[index]; }

    // Calls `visit` on each text in order.
    template <class Visit>
    void for_each(Visit visit) const {
      std::size_t left = size_;
      for (std::size_t block = 0; left > 0; ++block) {
        const std::size_t count = std::min(left, first_block << block);
        std::for_each(blocks_[block].get(), blocks_[block].get() + count, visit);
        left -= count;
      }
    }

   private:
    static constexpr std::size_t first_block = 256;

    void add_block() {
      const std::size_t length = first_block << blocks_.size();
      next_ = blocks_.emplace_back(std::make_unique_for_overwrite<Text[]>(length)).get();
      block_end_ = next_ + length;
    }

    std::vector<std::unique_ptr<Text[]>> blocks_;
    Text* next_ = nullptr;
    Text* block_end_ = nullptr;
    std::size_t size_ = 0;
  };

  // An empty text that begins where the text before it ends, and that no part begins with, is not kept: it moves only
  // along with that text, and so prints nothing. A third of the texts of a module are such. After a soft gap the
  // cursor may have moved on without a text, and there an empty text can print blanks.
  bool changes_nothing(std::string_view text, Coord position) const {
    if (!text.empty() || texts_.size() == 0 || marked_ == texts_.size()) return false;
    return last_text_ != soft_gap && position == last_ + Coord{0, static_cast<int>(last_text_.size())};
  }

  TextStore texts_;
  Coord last_;
  std::string_view last_text_;
  std::size_t marked_ = 0;  // the size of the store when the last mark was taken
};

// Lays the box out from line 0, column 0. A line is full when it holds `width` + 1 characters; no text is ever cut.
Layout lay_out(Box box, int width);

// Writes the texts in order, and a newline after the last. Each stands where it was placed, unless there it would be
// written over another, be lost in a comment, or run together with the text before it.
void print_layout(std::ostream& out, const Layout& layout);

}  // namespace vek
