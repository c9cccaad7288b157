#include "module_generator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "fuzz_case.h"

namespace vek {
namespace {

constexpr std::size_t unreachable = std::numeric_limits<std::size_t>::max();
constexpr std::size_t deepest = 4000;  // nested derivations, well within the stack of a fuzzer's thread
constexpr std::size_t line_length = 80;
constexpr std::size_t small_budget = 8;  // below which a rule that cannot grow may waste it: `()`, an empty list
const std::array<std::string, 3> module_names{"A", "B", "C"};
// Module names among them, so that instantiations and qualifiers find modules.
const std::array<std::string, 7> identifiers{"x", "y", "f", "O", "T", "B", "C"};

// A context names only files of the case's own folder: "/" module_path and IDENT "/" module_path do not.
bool names_a_path(const GrammarRule& rule) {
  return rule.symbols.size() > 1 && std::ranges::find(rule.symbols, "\"/\"") != rule.symbols.end();
}

}  // namespace

ModuleGenerator::ModuleGenerator(const Grammar& grammar, std::uint32_t seed) : grammar_(grammar), random_(seed) {
  for (const auto& [name, rules] : grammar.phrases) least_[name] = unreachable;
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& [name, rules] : grammar.phrases) {
      for (std::size_t i = 0; i < rules.size(); ++i) {
        const std::size_t cost = least(rules[i]);
        if (cost >= least_[name]) continue;
        least_[name] = cost;
        cheapest_[name] = i;
        changed = true;
      }
    }
  }
  find_growing();
  find_routes();
}

std::size_t ModuleGenerator::least(const GrammarRule& rule) const {
  std::size_t cost = 0;
  for (const std::string& symbol : rule.symbols) {
    const auto phrase = least_.find(symbol);
    const std::size_t part = phrase == least_.end() ? 1 : phrase->second;
    if (part == unreachable) return unreachable;
    cost += part;
  }
  return cost;
}

// A phrase can grow past its fewest tokens when one of its rules needs more, or holds a phrase that can grow.
void ModuleGenerator::find_growing() {
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& [name, rules] : grammar_.phrases) {
      const auto grows = [&](const GrammarRule& rule) {
        return least(rule) > least_[name] ||
               std::ranges::any_of(rule.symbols, [&](const std::string& symbol) { return growing_.contains(symbol); });
      };
      if (!growing_.contains(name) && std::ranges::any_of(rules, grows)) changed = growing_.insert(name).second;
    }
  }
}

// The rule by which each phrase is first reached from a module, breadth first.
void ModuleGenerator::find_routes() {
  std::vector<std::string> queue{"lib_module"};
  routes_["lib_module"] = {"", 0};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::vector<GrammarRule>& rules = grammar_.phrases.find(queue[next])->second;
    for (std::size_t i = 0; i < rules.size(); ++i)
      for (const std::string& symbol : rules[i].symbols)
        if (grammar_.is_phrase(symbol) && symbol != "context" && routes_.emplace(symbol, Step{queue[next], i}).second)
          queue.push_back(symbol);
  }
}

// The rules from a module down to the rule of all that a module reaches that has been taken least so far.
std::vector<ModuleGenerator::Step> ModuleGenerator::route_to_rarest() const {
  Step rarest;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (const auto& [phrase, route] : routes_) {
    const std::vector<GrammarRule>& rules = grammar_.phrases.find(phrase)->second;
    for (std::size_t i = 0; i < rules.size(); ++i) {
      const std::size_t times = taken_.contains(&rules[i]) ? taken_.at(&rules[i]) : 0;
      if (times >= fewest) continue;
      fewest = times;
      rarest = {phrase, i};
    }
  }
  std::vector<Step> steps{rarest};
  while (steps.front().phrase != "lib_module") steps.insert(steps.begin(), routes_.at(steps.front().phrase));
  return steps;
}

std::string ModuleGenerator::fuzz_case(std::size_t budget) {
  favourites_.clear();
  steps_.clear();
  if (below(2) == 0) steps_ = route_to_rarest();
  loyalty_ = below(5);
  extra_names_ = below(4) == 0 ? below(budget / 4 + 1) : 0;
  focus_ = below(5);
  const std::size_t files = 1 + below(module_names.size());
  std::vector<std::pair<std::string, std::string>> modules;
  for (std::size_t k = 0; k < files; ++k) {
    const std::size_t share = k + 1 == files ? budget : budget / 2 + below(budget / 2 + 1);
    const auto first_later = module_names.begin() + static_cast<std::ptrdiff_t>(k) + 1;
    context_names_.assign(first_later, module_names.begin() + static_cast<std::ptrdiff_t>(files));
    modules.emplace_back(module_names[k], module(module_names[k], share));
    budget -= std::min(budget, share);
  }
  return pack_fuzz_case(static_cast<unsigned char>(below(fuzz_job_count)), modules);
}

std::string ModuleGenerator::phrase(std::string_view name, std::size_t budget) {
  Text out;
  expand(name, budget, false, out);
  return out.text;
}

// A module of any kind, whose context names some of `context_names_`, the first name of its definition being its own.
std::string ModuleGenerator::module(const std::string& name, std::size_t budget) {
  Text out;
  const GrammarRule& rule = choose("lib_module", budget);
  ++taken_[&rule];
  for (const std::string& symbol : rule.symbols) {
    in_context_ = symbol == "context";
    const std::size_t items = context_names_.size();
    expand(symbol, in_context_ ? (items == 0 ? 0 : 2 * below(items) + 1) : budget, false, out);
    if (in_context_) module_name_ = name;
    in_context_ = false;
  }
  return out.text + "\n";
}

void ModuleGenerator::expand(std::string_view symbol, std::size_t budget, bool in_operator, Text& out) {
  if (!grammar_.is_phrase(symbol)) return emit(token(symbol), out);
  const GrammarRule& rule = choose(symbol, budget);
  const bool bracketed = in_operator && rule.by_precedence;  // so that the operands group as they were derived
  if (bracketed) emit("(", out);
  ++depth_;
  // `infix_expr: infix_form` passes an operand on to the operator rules of its one part.
  expand_rule(symbol, rule, budget, rule.symbols.size() == 1 ? in_operator : rule.by_precedence, out);
  --depth_;
  if (bracketed) emit(")", out);
}

void ModuleGenerator::expand_rule(std::string_view head, const GrammarRule& rule, std::size_t budget, bool in_operator,
                                  Text& out) {
  ++taken_[&rule];
  const std::size_t cost = least(rule);
  const std::vector<std::size_t> extra = shares(head, rule, budget > cost ? budget - cost : 0);
  for (std::size_t i = 0; i < rule.symbols.size(); ++i) {
    const auto phrase = least_.find(rule.symbols[i]);
    const std::size_t part = phrase == least_.end() ? 1 : phrase->second;
    expand(rule.symbols[i], part + extra[i], in_operator, out);
  }
}

// The next step of the route to a rare rule, if the case has one; otherwise, among the rules that fit the budget, one
// that can grow while more than a small budget is left. In most cases a phrase keeps to a favourite rule, so that a
// construct nests or repeats: `with O in with O in ...`, `f : T, f : T, ...`. Otherwise a phrase recurses on itself in
// half of its choices only, so that its budget reaches its other forms too (an operand is not always an operator), and
// often takes the rule taken least so far, so that rare constructs come too.
const GrammarRule& ModuleGenerator::choose(std::string_view phrase, std::size_t budget) {
  const std::vector<GrammarRule>& rules = grammar_.phrases.find(phrase)->second;
  if (!steps_.empty() && steps_.front().phrase == phrase) {
    const std::size_t step = steps_.front().rule;
    steps_.erase(steps_.begin());
    return rules[step];
  }
  std::vector<std::size_t> fitting, growing;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const std::size_t cost = least(rules[i]);
    if (cost > budget || (in_context_ && names_a_path(rules[i]))) continue;
    fitting.push_back(i);
    const auto grows = [&](const std::string& symbol) { return growing_.contains(symbol); };
    if (cost < budget && std::ranges::any_of(rules[i].symbols, grows)) growing.push_back(i);
  }
  if (fitting.empty() || depth_ > deepest) return rules[cheapest_.find(phrase)->second];
  std::vector<std::size_t> pool = growing.empty() || (budget <= small_budget && below(4) == 0) ? fitting : growing;
  auto favourite = favourites_.find(phrase);
  if (favourite == favourites_.end())
    favourite = favourites_.emplace(std::string(phrase), below(2) == 0 ? below(rules.size()) : rules.size()).first;
  if (std::ranges::find(pool, favourite->second) != pool.end() && below(4) < loyalty_) return rules[favourite->second];
  const auto recursive = [&](std::size_t i) {
    return std::ranges::find(rules[i].symbols, phrase) != rules[i].symbols.end();
  };
  const bool recurse = below(2) == 0;
  if (std::ranges::any_of(pool, recursive) && !std::ranges::all_of(pool, recursive))
    std::erase_if(pool, [&](std::size_t i) { return recursive(i) != recurse; });
  if (below(2) == 0) return rules[pool[below(pool.size())]];
  const auto times = [&](std::size_t i) { return taken_.contains(&rules[i]) ? taken_.at(&rules[i]) : 0; };
  return rules[*std::ranges::min_element(pool, {}, times)];
}

// How the budget left over goes to the parts that can grow: all to one, in 3 of 4 to a part of the same phrase when
// there is one (a list grows long, a class nests deep), or spread over all (its items grow large).
std::vector<std::size_t> ModuleGenerator::shares(std::string_view head, const GrammarRule& rule, std::size_t spare) {
  std::vector<std::size_t> extra(rule.symbols.size(), 0), growing, recursive;
  for (std::size_t i = 0; i < rule.symbols.size(); ++i) {
    if (!growing_.contains(rule.symbols[i])) continue;
    growing.push_back(i);
    if (rule.symbols[i] == head) recursive.push_back(i);
  }
  if (growing.empty() || spare == 0) return extra;
  if (below(4) < focus_) {
    const bool to_recursion = !recursive.empty() && below(4) != 0;
    extra[to_recursion ? recursive[below(recursive.size())] : growing[below(growing.size())]] = spare;
    return extra;
  }
  std::vector<std::size_t> weights(growing.size());
  for (std::size_t& weight : weights) weight = 1 + below(4);
  const std::size_t total = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
  for (std::size_t k = 0; k < growing.size(); ++k) extra[growing[k]] = spare * weights[k] / total;
  return extra;
}

std::string ModuleGenerator::token(std::string_view terminal) {
  const auto named_module = [&] { return context_names_[below(context_names_.size())]; };
  if (terminal == "IDENT" && in_context_) return named_module();
  if (terminal == "IDENT" && !module_name_.empty()) return std::exchange(module_name_, {});
  if (terminal == "IDENT") {
    const std::size_t name = below(identifiers.size() + extra_names_);
    if (name < identifiers.size()) return identifiers[name];
    return std::string("n").append(std::to_string(name - identifiers.size()));
  }
  if (terminal == "FILE_PATH") return "./" + named_module();
  if (terminal == "INT_LIT") return std::to_string(below(4));
  if (terminal == "REAL_LIT") return "1.5";
  if (terminal == "TEXT_LIT") return "\"t\"";
  if (terminal == "CHAR_LIT") return "'c'";
  if (terminal == "END_OF_FILE" || terminal == "NEXT_FILE") throw std::logic_error("the files of a case end modules");
  return std::string(terminal.substr(1, terminal.size() - 2));  // a keyword
}

void ModuleGenerator::emit(std::string_view token, Text& out) {
  if (out.text.size() - out.line_start > line_length) {
    out.text += '\n';
    out.line_start = out.text.size();
  } else if (!out.text.empty()) {
    out.text += ' ';
  }
  out.text += token;
}

}  // namespace vek
