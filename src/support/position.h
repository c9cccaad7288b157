// Source positions, and the table that turns them back into file, line and column.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vek {

// The lines of all files of a run lie end to end on one scale. A line takes one point for column 0, one for each
// character and one for the column after the last, so positions are exact at any line length.
struct Pos {
  std::uint32_t point = 0;

  auto operator<=>(const Pos&) const = default;
};

// The position of what has no place in the source. It prints as line 0, column 0 of the main file.
inline constexpr Pos no_position{};

class PositionTable {
 public:
  // The lines started from now on belong to this file. The path is as messages show it: "lib/B.vek".
  void start_file(std::string path);

  // `column_0` lies above every position of the lines before, and above `no_position`.
  void start_line(Pos column_0) { line_starts_.push_back(column_0); }

  // Room for this many lines more, made at once, as a long file brings.
  void make_room_for_lines(std::size_t count) {
    const std::size_t lines = line_starts_.size() + count;
    if (lines > line_starts_.capacity()) line_starts_.reserve(std::max(lines, 2 * line_starts_.capacity()));
  }

  // "lib/B.vek:3:14: "
  std::string position_text(Pos pos) const;
  void append_position_text(std::string& text, Pos pos) const;

 private:
  struct FileStart {
    std::string path;
    std::size_t lines_before;
  };

  std::vector<FileStart> files_;
  std::vector<Pos> line_starts_;
};

}  // namespace vek
