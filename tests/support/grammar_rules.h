// The rules of parser.y as plain data, read from its text: what the module generator derives phrases from.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// One alternative of a phrase. A symbol is a keyword in its quotes ("class", "-m->", "\/"), the name of a token
// that the scanner makes (IDENT, INT_LIT), or the name of a phrase.
struct GrammarRule {
  std::vector<std::string> symbols;
  bool by_precedence = false;  // marked %prec: a binary operator, whose operands the declared precedences group
};

struct Grammar {
  std::map<std::string, std::vector<GrammarRule>, std::less<>> phrases;  // the alternatives of each phrase, in order
  std::vector<std::string> keywords;                                     // every keyword, in its quotes, once

  bool is_phrase(std::string_view symbol) const { return phrases.contains(symbol); }
};

// The rules between the first two lines "%%" of a Bison grammar; actions, comments and declarations are skipped.
Grammar read_grammar(std::string_view text);

}  // namespace vek
