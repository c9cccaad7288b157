// Writes a layout. Moving a finished part knows nothing of the comments in it, so a text can end up where it cannot
// stand. This is the last place that sees every text, and it sees to it that none is lost or changed.
#include "pp/output.h"

#include <algorithm>

#include "grammar/scanner.h"

namespace vek {
namespace {

bool ends_in_white(std::string_view text) { return text.ends_with(' ') || text.ends_with('\t'); }

}  // namespace

// The scan behind run_together, for two texts that do not stand apart by their ends.
bool scan_together(std::string_view left, std::string_view right) {
  const std::string both = std::string(left).append(right);
  Scanner scanner(both);
  std::size_t end = 0;
  while (end < left.size()) end = scanner.end_of(scanner.scan_token());
  return end > left.size();
}

void LayoutPrinter::print(const Layout::Text& text, Coord place) {
  for (; cursor_.line < place.line; ++cursor_.line) end_line();
  if (after_white_comment_ && is_spacing(text.characters())) return;
  if (is_behind(place) || would_be_commented_out(text)) {
    if (is_spacing(text.characters())) return;
    continue_below(place);
  }
  move_to(place.column + shift_);
  if (!text.characters().empty()) write(text);
}

void LayoutPrinter::finish() {
  end_line();
  flush();
}

// Only a whole comment may follow a `--` comment on its line.
bool LayoutPrinter::would_be_commented_out(const Layout::Text& text) const {
  if (!in_line_comment_ || is_white(text.characters())) return false;
  return text.role() == TextRole::code || text.role() == TextRole::open_block_comment;
}

// For a text that is not white.
bool LayoutPrinter::needs_blank_before(std::string_view text) const {
  if (!touching_role_ || in_line_comment_) return false;
  if (touching_role_ == TextRole::code) return run_together(touching(), text);
  return touching_role_ == TextRole::open_block_comment;
}

// The rest of the place's line gets a line of its own, indented like the one above.
void LayoutPrinter::continue_below(Coord place) {
  if (line_has_text_) end_line();
  cursor_.line = place.line;
  shift_ = std::max(margin_, cursor_.column) - place.column;
}

void LayoutPrinter::move_to(int column) {
  if (column == cursor_.column) return;
  buffer_.append(static_cast<std::size_t>(column - cursor_.column), ' ');
  cursor_.column = column;
  touching_role_.reset();
}

void LayoutPrinter::write(const Layout::Text& text) {
  const bool white = is_white(text.characters());
  if (!line_has_text_ && !is_spacing(text.characters())) {
    line_has_text_ = true;
    margin_ = cursor_.column;
  }
  if (!white && needs_blank_before(text.first())) buffer_ += ' ';
  touching_start_ = buffer_.size() + text.run.last_start;
  buffer_ += text.characters();
  touching_role_ = white ? std::nullopt : std::optional(text.role());
  after_white_comment_ = text.role() != TextRole::code && ends_in_white(text.characters());
  cursor_.column += static_cast<int>(text.characters().size());
  in_line_comment_ |= text.role() == TextRole::line_comment;
}

void LayoutPrinter::end_line() {
  constexpr std::size_t worth_writing = 1 << 16;
  buffer_ += '\n';
  if (buffer_.size() >= worth_writing) flush();
  cursor_.column = shift_ = 0;
  line_has_text_ = in_line_comment_ = after_white_comment_ = false;
  touching_role_.reset();
}

void LayoutPrinter::flush() {
  out_ << buffer_;
  buffer_.clear();
}

Layout::Text& Layout::kept_text(std::size_t index) {
  const auto kept = std::ranges::lower_bound(kept_, index, {}, &std::pair<std::size_t, Text>::first);
  if (kept == kept_.end() || kept->first != index) no_rule_applicable();
  return kept->second;
}

void Layout::write(std::size_t end, std::vector<std::size_t> kept, LayoutPrinter& printer) {
  end = std::max(end, written_);
  std::ranges::sort(kept);
  std::vector<std::pair<std::size_t, Text>> still_kept;
  for (const std::size_t index : kept)
    if (index < end && (still_kept.empty() || still_kept.back().first != index))
      still_kept.emplace_back(index, text(index));
  const auto newly_written = texts_.begin() + static_cast<std::ptrdiff_t>(end - written_);
  for (auto text = texts_.begin(); text != newly_written; ++text) {
    written_end_ = written_end_ + text->step;
    printer.print(*text, written_end_);
  }
  texts_.erase(texts_.begin(), newly_written);
  written_ = end;
  kept_ = std::move(still_kept);
  characters_.written(written_);
}

// Most layouts are of a condition of a line or two; a module's take blocks of up to 64 KiB.
const char* Layout::Characters::copy(std::string_view text, std::size_t index) {
  constexpr std::size_t first_block_size = std::size_t{1} << 10;
  constexpr std::size_t largest_block_size = std::size_t{1} << 16;
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < text.size()) {
    const std::size_t next = blocks_.empty() ? first_block_size : std::min(2 * blocks_.back().size, largest_block_size);
    const std::size_t size = std::max(next, text.size());
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0, 0});
  }
  Block& block = blocks_.back();
  char* const copy = block.characters.get() + block.used;
  std::ranges::copy(text, copy);
  block.used += text.size();
  block.texts_end = index + 1;
  return copy;
}

void Layout::Characters::written(std::size_t count) {
  if (blocks_.empty()) return;
  const auto written_blocks = std::ranges::find_if(blocks_.begin(), std::prev(blocks_.end()),
                                                   [&](const Block& block) { return block.texts_end > count; });
  blocks_.erase(blocks_.begin(), written_blocks);
}

}  // namespace vek
