#include "grammar/fixed_tokens.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "grammar/lexemes.h"

namespace vek {
namespace {

constexpr std::size_t head_size = sizeof(std::uint64_t);

// The first eight bytes of a text, and bytes of 0 past its end, which no symbol holds.
std::uint64_t head_of(std::string_view text) {
  std::uint64_t word = 0;
  if (text.size() >= head_size)
    std::memcpy(&word, text.data(), head_size);
  else
    std::memcpy(&word, text.data(), text.size());
  return word;
}

std::uint64_t mask_of(std::size_t length) {
  return length >= head_size ? ~std::uint64_t{0} : head_of(std::string(length, '\xff'));
}

}  // namespace

const FixedTokenTable& FixedTokenTable::instance() {
  static const FixedTokenTable table;
  return table;
}

FixedTokenTable::FixedTokenTable() : tokens_(fixed_tokens()) {
  std::ranges::sort(tokens_, std::greater{}, [](const FixedToken& token) { return token.text.size(); });
  for (const FixedToken& token : tokens_) {
    const std::string_view text = token.text;
    if (identifier_length(text) == text.size()) {
      const std::size_t number = intern_text(text).number();
      keywords_.resize(std::max(keywords_.size(), number + 1));
      keywords_[number] = token.code;
    } else {
      const std::string_view rest = text.size() > head_size ? text.substr(head_size) : "";
      symbols_[static_cast<unsigned char>(text.front())].push_back(
          {head_of(text), mask_of(text.size()), rest, {text.size(), token.code}});
    }
  }
}

FixedTokenTable::Symbol FixedTokenTable::longest_symbol(std::string_view text) const {
  const std::uint64_t head = head_of(text);
  for (const Head& symbol : symbols_[static_cast<unsigned char>(text.front())])
    if ((head & symbol.mask) == symbol.bytes &&
        (symbol.rest.empty() || text.substr(head_size).starts_with(symbol.rest)))
      return symbol.symbol;
  return {};
}

}  // namespace vek
