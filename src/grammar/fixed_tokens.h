// The keywords and symbols. They are spelled once, in the rules of parser.y, and the scanner learns them from here.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "support/ident.h"

namespace vek {

struct FixedToken {
  std::string text;
  int code;  // the grammar's number for it, above 0
};

// Defined in parser.y.
std::vector<FixedToken> fixed_tokens();

class FixedTokenTable {
 public:
  static const FixedTokenTable& instance();

  // The code of the keyword that this word is, or 0.
  int keyword_code(Ident word) const { return word.number() < keywords_.size() ? keywords_[word.number()] : 0; }

  // The longest fixed token, keywords apart, at the start of a text that is not empty.
  struct Symbol {
    std::size_t length = 0;  // 0 if there is none
    int code = 0;
  };
  Symbol longest_symbol(std::string_view text) const {
    // Most symbols are of one byte that begins no longer one: , ( ) ]
    if (const int code = lone_symbols_[static_cast<unsigned char>(text.front())]) return {1, code};
    const std::uint64_t head = head_of(text);
    for (const Head& symbol : symbols_[static_cast<unsigned char>(text.front())])
      if ((head & symbol.mask) == symbol.bytes &&
          (symbol.rest.empty() || text.substr(head_size).starts_with(symbol.rest)))
        return symbol.symbol;
    return {};
  }

 private:
  FixedTokenTable();

  static constexpr std::size_t head_size = sizeof(std::uint64_t);

  // The first eight bytes of a text, and bytes of 0 past its end, which no symbol holds. Only near the end of a file
  // does a text have fewer.
  static std::uint64_t head_of(std::string_view text) {
    std::uint64_t word = 0;
    if (text.size() >= head_size)
      std::memcpy(&word, text.data(), head_size);
    else
      std::memcpy(&word, text.data(), text.size());
    return word;
  }

  // A symbol as the word of its first eight bytes, with a mask of the bytes that it has, and the rest.
  struct Head {
    std::uint64_t bytes;
    std::uint64_t mask;
    std::string_view rest;  // after those eight
    Symbol symbol;
  };

  std::vector<int> keywords_;                     // by the number of the identifier
  std::vector<FixedToken> tokens_;                // which `Head::rest` points into
  std::array<std::vector<Head>, 256> symbols_{};  // by the first byte, longest first
  std::array<int, 256> lone_symbols_{};           // the code of a symbol that is that byte alone, or 0
};

}  // namespace vek
