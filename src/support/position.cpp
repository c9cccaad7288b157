#include "support/position.h"

#include <algorithm>
#include <utility>

namespace vek {

void PositionTable::start_file(std::string path) { files_.push_back({std::move(path), line_starts_.size()}); }

std::string PositionTable::position_text(Pos pos) const {
  const auto lines = static_cast<std::size_t>(std::ranges::upper_bound(line_starts_, pos) - line_starts_.begin());
  if (lines == 0) return files_.front().path + ":0:0: ";
  const FileStart& file = *std::prev(std::ranges::lower_bound(files_, lines, {}, &FileStart::lines_before));
  const std::uint32_t column = pos.point - line_starts_[lines - 1].point;
  return file.path + ':' + std::to_string(lines - file.lines_before) + ':' + std::to_string(column) + ": ";
}

}  // namespace vek
