// The keywords and symbols. They are spelled once, in the rules of parser.y, and the scanner learns them from there.
#pragma once

#include <array>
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

  // The longest fixed token, keywords apart, at the start of a text that is not empty; null if there is none.
  const FixedToken* longest_symbol(std::string_view text) const;

 private:
  FixedTokenTable();

  std::vector<int> keywords_;                           // by the number of the identifier
  std::array<std::vector<FixedToken>, 256> symbols_{};  // by the first byte, longest first
};

}  // namespace vek
