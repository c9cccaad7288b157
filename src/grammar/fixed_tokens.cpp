#include "grammar/fixed_tokens.h"

#include <algorithm>
#include <functional>

#include "grammar/lexemes.h"

namespace vek {

const FixedTokenTable& FixedTokenTable::instance() {
  static const FixedTokenTable table;
  return table;
}

FixedTokenTable::FixedTokenTable() {
  std::vector<FixedToken> tokens = fixed_tokens();
  std::ranges::sort(tokens, std::greater{}, [](const FixedToken& token) { return token.text.size(); });
  for (const FixedToken& token : tokens) {
    if (identifier_length(token.text) == token.text.size()) {
      const std::size_t number = intern_text(token.text).number();
      keywords_.resize(std::max(keywords_.size(), number + 1));
      keywords_[number] = token.code;
    } else {
      symbols_[static_cast<unsigned char>(token.text.front())].push_back(token);
    }
  }
}

const FixedToken* FixedTokenTable::longest_symbol(std::string_view text) const {
  for (const FixedToken& symbol : symbols_[static_cast<unsigned char>(text.front())])
    if (std::ranges::mismatch(symbol.text, text).in1 == symbol.text.end()) return &symbol;
  return nullptr;
}

}  // namespace vek
