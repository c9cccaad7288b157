#include "support/position.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace vek {

void PositionTable::start_file(std::string path) { files_.push_back({std::move(path), line_starts_.size()}); }

namespace {

// A position begins every message and every condition: its numbers are written straight into its text.
void append_number(std::string& text, std::size_t number) {
  std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> digits{};
  text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

}  // namespace

std::string PositionTable::position_text(Pos pos) const {
  std::string text;
  append_position_text(text, pos);
  return text;
}

void PositionTable::append_position_text(std::string& text, Pos pos) const {
  const auto lines = static_cast<std::size_t>(std::ranges::upper_bound(line_starts_, pos) - line_starts_.begin());
  if (lines == 0) {
    text.append(files_.front().path).append(":0:0: ");
    return;
  }
  const FileStart& file = *std::prev(std::ranges::lower_bound(files_, lines, {}, &FileStart::lines_before));
  const std::uint32_t column = pos.point - line_starts_[lines - 1].point;
  text.reserve(text.size() + file.path.size() + 32);  // the two numbers, and the few characters around them and after
  text += file.path;
  text += ':';
  append_number(text, lines - file.lines_before);
  text += ':';
  append_number(text, column);
  text += ": ";
}

}  // namespace vek
