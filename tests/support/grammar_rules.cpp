#include "grammar_rules.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vek {
namespace {

// Reads the rules section one symbol at a time: names, quoted keywords and the punctuation ":", "|" and ";".
class RuleText {
 public:
  explicit RuleText(std::string_view text) : text_(text) {}

  bool at_end() {
    skip_gaps();
    return at_ >= text_.size();
  }

  // The next item: a name, a quoted keyword (with its quotes), ":", "|", ";" or a directive such as "%prec".
  std::string next() {
    skip_gaps();
    const std::size_t start = at_;
    const char c = text_[at_];
    if (c == '"') {
      skip_quoted('"');
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '%') {
      ++at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
    } else {
      ++at_;
    }
    return std::string(text_.substr(start, at_ - start));
  }

  // Up to and with the next ";": the rest of a declaration such as "%nterm <value> a b;".
  void skip_declaration() {
    while (!at_end() && next() != ";") {
    }
  }

 private:
  // Blanks, comments and actions: an action is a brace block of C++, whose strings and characters may hold braces.
  void skip_gaps() {
    while (at_ < text_.size()) {
      if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
        ++at_;
      } else if (skip_comment()) {
      } else if (text_[at_] == '{') {
        skip_action();
      } else {
        return;
      }
    }
  }

  void skip_action() {
    for (int depth = 0; at_ < text_.size();) {
      const char c = text_[at_];
      if (c == '"' || c == '\'') {
        skip_quoted(c);
        continue;
      }
      if (skip_comment()) continue;
      ++at_;
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) return;
    }
  }

  bool skip_comment() {
    if (text_.substr(at_, 2) == "//") {
      at_ = std::min(text_.find('\n', at_), text_.size());
    } else if (text_.substr(at_, 2) == "/*") {
      at_ = std::min(text_.find("*/", at_ + 2), text_.size() - 2) + 2;
    } else {
      return false;
    }
    return true;
  }

  void skip_quoted(char quote) {
    for (++at_; at_ < text_.size() && text_[at_] != quote; ++at_)
      if (text_[at_] == '\\') ++at_;
    ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// "\\/" is written for the keyword "\/": the quotes stay, so that the keyword "post" is not the phrase post.
std::string unescaped(std::string_view quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\') ++i;
    text += quoted[i];
  }
  return text;
}

std::string_view rules_section(std::string_view text) {
  const std::size_t start = text.find("\n%%\n");
  const std::size_t end = text.find("\n%%", start + 4);
  if (start == std::string_view::npos || end == std::string_view::npos)
    throw std::invalid_argument("a grammar has its rules between two lines \"%%\"");
  return text.substr(start + 4, end - start - 4);
}

void add_symbol(Grammar& grammar, GrammarRule& rule, const std::string& item) {
  if (item == "%empty") return;
  if (!item.starts_with('"')) {
    rule.symbols.push_back(item);
    return;
  }
  rule.symbols.push_back(unescaped(item));
  if (std::ranges::find(grammar.keywords, rule.symbols.back()) == grammar.keywords.end())
    grammar.keywords.push_back(rule.symbols.back());
}

}  // namespace

Grammar read_grammar(std::string_view text) {
  Grammar grammar;
  RuleText rules(rules_section(text));
  std::vector<GrammarRule>* phrase = nullptr;
  std::string pending;  // a name whose role the next item tells: the head of a phrase if ":" follows
  const auto flush = [&] {
    if (!pending.empty() && phrase) add_symbol(grammar, phrase->back(), pending);
    pending.clear();
  };
  while (!rules.at_end()) {
    const std::string item = rules.next();
    if (item == "%nterm") {
      rules.skip_declaration();
    } else if (item == ":" && !pending.empty() && !pending.starts_with('"')) {
      phrase = &grammar.phrases[pending];
      phrase->emplace_back();
      pending.clear();
    } else if (item == "|" || item == ";" || item == "%prec") {
      flush();
      if (item == "|" && phrase) phrase->emplace_back();
      if (item == "%prec" && phrase) {
        phrase->back().by_precedence = true;
        rules.next();
      }
      if (item == ";") phrase = nullptr;
    } else {
      flush();
      pending = item;
    }
  }
  return grammar;
}

}  // namespace vek
