// Random specifications derived from the rules of the grammar, for the fuzzer: every phrase can be reached, and
// every text parses. A budget of tokens sizes them; names come from a small pool, so that they resolve and collide.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "grammar_rules.h"

namespace vek {

class ModuleGenerator {
 public:
  // `grammar` must outlive the generator.
  ModuleGenerator(const Grammar& grammar, std::uint32_t seed);

  // A packed fuzz case (see fuzz_case.h) of about `budget` tokens: a job, and one to three modules of any kind, each
  // in its own file, whose contexts name the files after their own. Half of the cases take a route to the rule that
  // has been taken least so far.
  std::string fuzz_case(std::size_t budget);

  // One phrase of about `budget` tokens, or of as few as it can have.
  std::string phrase(std::string_view name, std::size_t budget);

  // How often a derivation has taken each rule so far.
  const std::map<const GrammarRule*, std::size_t>& rules_taken() const { return taken_; }

 private:
  struct Text {
    std::string text;
    std::size_t line_start = 0;
  };

  struct Step {
    std::string phrase;
    std::size_t rule = 0;  // of the phrase
  };

  std::size_t least(const GrammarRule& rule) const;
  void find_routes();
  std::vector<Step> route_to_rarest() const;
  void find_growing();
  std::string module(const std::string& name, std::size_t budget);
  void expand(std::string_view symbol, std::size_t budget, bool in_operator, Text& out);
  void expand_rule(std::string_view head, const GrammarRule& rule, std::size_t budget, bool in_operator, Text& out);
  const GrammarRule& choose(std::string_view phrase, std::size_t budget);
  std::vector<std::size_t> shares(std::string_view head, const GrammarRule& rule, std::size_t spare);
  std::string token(std::string_view terminal);
  void emit(std::string_view token, Text& out);

  std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

  const Grammar& grammar_;
  std::map<std::string, std::size_t, std::less<>> least_;  // the fewest tokens that each phrase derives
  std::set<std::string, std::less<>> growing_;             // the phrases that derive texts of more than one length
  std::map<std::string, std::size_t, std::less<>> cheapest_;
  std::map<std::string, Step, std::less<>> routes_;  // how each phrase is first reached: a rule of another phrase
  std::vector<Step> steps_;  // the rest of the route that a case takes to a rare rule, in half of the cases
  std::map<std::string, std::size_t, std::less<>> favourites_;  // the rule that a phrase prefers, within one case
  // How often, in fourths, within one case: a phrase takes its favourite rule, the spare budget goes to one part.
  std::size_t loyalty_ = 3;
  std::size_t focus_ = 2;
  // Names beyond the pool, n0, n1 ..., in one case in four, so that chains of declarations can each have their own.
  std::size_t extra_names_ = 0;
  std::map<const GrammarRule*, std::size_t> taken_;
  std::vector<std::string> context_names_;  // the files that the context of the module being written may name
  std::string module_name_;                 // its name, until its definition takes it
  bool in_context_ = false;
  std::size_t depth_ = 0;
  std::mt19937 random_;
};

}  // namespace vek
