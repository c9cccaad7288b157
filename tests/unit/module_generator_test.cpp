// The fuzzer's generator of modules: it reaches every rule of the grammar, sizes its texts by the budget, and every
// text that it writes parses.
#include "support/module_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/fuzz_case.h"
#include "support/grammar_rules.h"

namespace vek {
namespace {

Grammar vek_grammar() {
  std::ifstream file(std::string(VEKCK_SOURCE_DIR) + "/src/grammar/parser.y");
  return read_grammar(std::string{std::istreambuf_iterator<char>(file), {}});
}

TEST(GrammarRules, ReadsAlternativesKeywordsAndPrecedence) {
  const Grammar grammar = read_grammar(R"(%token X
%%
// a list
items: %empty { $$ = {}; } | item "," items { $$ = f("}", '{'); } ;
item: X | item "\\/" item %prec "\\/" { /* } */ } ;
%nterm <x> y;
%%
int code() { return 0; }
)");
  ASSERT_EQ(grammar.phrases.size(), 2U);
  const auto& items = grammar.phrases.at("items");
  ASSERT_EQ(items.size(), 2U);
  EXPECT_TRUE(items[0].symbols.empty());
  EXPECT_EQ(items[1].symbols, (std::vector<std::string>{"item", "\",\"", "items"}));
  const auto& item = grammar.phrases.at("item");
  ASSERT_EQ(item.size(), 2U);
  EXPECT_FALSE(item[0].by_precedence);
  EXPECT_EQ(item[1].symbols, (std::vector<std::string>{"item", "\"\\/\"", "item"}));
  EXPECT_TRUE(item[1].by_precedence);
  EXPECT_EQ(grammar.keywords, (std::vector<std::string>{"\",\"", "\"\\/\""}));
}

// Every rule that a module can use, that is all but the reader's stream of files and context items that name files
// in other folders ("/" module_path, IDENT "/" module_path).
TEST(ModuleGenerator, TakesEveryRuleOfAModule) {
  const Grammar grammar = vek_grammar();
  ModuleGenerator generator(grammar, 1);
  for (int k = 0; k < 1000; ++k) generator.fuzz_case(1 + k % 300);
  std::vector<std::string> missed;
  for (const auto& [name, rules] : grammar.phrases) {
    if (name == "specification" || name == "library" || name == "start") continue;
    for (const GrammarRule& rule : rules) {
      const bool path = rule.symbols.size() > 1 && std::ranges::find(rule.symbols, "\"/\"") != rule.symbols.end();
      if (!path && !generator.rules_taken().contains(&rule))
        missed.push_back(name + " " + std::to_string(&rule - rules.data()));
    }
  }
  EXPECT_TRUE(missed.empty()) << "missed, by phrase and alternative: " << testing::PrintToString(missed);
}

TEST(ModuleGenerator, EveryCaseParses) {
  const Grammar grammar = vek_grammar();
  ModuleGenerator generator(grammar, 2);
  const FuzzFolder folder;
  for (int k = 0; k < 300; ++k) {
    const std::string input = generator.fuzz_case(1 + k * 4);
    FuzzCase fuzz_case = unpack_fuzz_case(input);
    fuzz_case.arguments = {"-d", fuzz_case.files.front().first};  // needs the parser and no more
    const auto outcome = folder.run_case(fuzz_case);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err << "\nfrom the input:\n" << input;
  }
}

// A phrase grows with its budget and nests or repeats what it favours. One case may spend its budget where little
// grows, so the median of nine is held, which does not hang on the shape of one route through the grammar.
TEST(ModuleGenerator, TheBudgetSizesThePhrase) {
  const Grammar grammar = vek_grammar();
  for (const std::size_t budget : {50U, 500U, 5000U}) {
    std::vector<std::size_t> tokens;
    for (std::uint32_t seed = 1; seed <= 9; ++seed) {
      const std::string text = ModuleGenerator(grammar, seed).phrase("class_expr", budget);
      tokens.push_back(static_cast<std::size_t>(std::ranges::count(text, ' ') + std::ranges::count(text, '\n')) + 1);
    }
    std::ranges::nth_element(tokens, tokens.begin() + 4);
    EXPECT_GE(tokens[4], budget / 4) << "budget " << budget;
    EXPECT_LE(tokens[4], budget * 2) << "budget " << budget;
  }
}

}  // namespace
}  // namespace vek
