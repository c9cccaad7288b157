/*
 * Builds, on first use, the tables that turn a scanned word or symbol into its grammar code: words
 * are indexed by identifier number, symbols grouped by first byte.
 */
#include "grammar/fixed_tokens.h"

#include <algorithm>
#include <functional>

#include "grammar/lexemes.h"

namespace vek {
const FixedTokenTable& FixedTokenTable::instance() {
  static const FixedTokenTable table;
  return table;
}

FixedTokenTable::FixedTokenTable() : tokens_(fixed_tokens()) {
  // Sorting comes before any view is taken, since moving the strings later could leave `rest`
  // dangling. The order lets `longest_symbol` stop at its first match.
  std::ranges::sort(tokens_, std::greater{}, [](const FixedToken& token) { return token.text.size(); });
  for (const FixedToken& token : tokens_) {
    const std::string_view text = token.text;
    if (identifier_length(text) == text.size()) {
      const std::size_t number = intern_text(text).number();
      keywords_.resize(std::max(keywords_.size(), number + 1));
      keywords_[number] = token.code;
    } else {
      const std::string_view rest = text.size() > head_size ? text.substr(head_size) : "";
      // For a symbol of two bytes the mask has ones in those two and zeros in the other six.
      symbols_[static_cast<unsigned char>(text.front())].push_back(
          {head_of(text), head_of(std::string(text.size(), '\xff')), rest, {text.size(), token.code}});
    }
  }
  for (std::size_t first = 0; first < symbols_.size(); ++first)
    if (symbols_[first].size() == 1 && symbols_[first].front().symbol.length == 1)
      lone_symbols_[first] = symbols_[first].front().symbol.code;
}

}  // namespace vek
