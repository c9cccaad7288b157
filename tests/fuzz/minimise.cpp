// Shrinks a finding of the fuzzer to the fewest lines, then the fewest tokens, that still give a finding of its kind.
// usage: minimise FINDING_FILE   (the result goes to standard output)
#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "grammar/scanner.h"
#include "support/fuzz_case.h"

namespace {

// What a finding is, without its numbers and details: "the printout is not faithful: token ".
std::string kind_of(const std::string& finding) {
  std::string kind = finding.substr(0, finding.find('\n'));
  const auto digit = std::ranges::find_if(kind, [](unsigned char c) { return std::isdigit(c); });
  return {kind.begin(), digit};
}

// Pieces of the body that may be dropped, one at a time or in runs: what split gives.
using Pieces = std::vector<std::string>;

std::string joined(const Pieces& pieces, const std::vector<bool>& kept) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (kept[i]) text += pieces[i];
  return text;
}

Pieces lines_of(const std::string& text) {
  Pieces lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Each token with the gap before it.
Pieces tokens_of(const std::string& text) {
  Pieces tokens;
  vek::Scanner scanner(text);
  std::size_t start = 0;
  for (vek::Token token = scanner.scan_token(); token.kind != vek::TokenKind::end_of_file;
       token = scanner.scan_token()) {
    if (scanner.end_of(token) <= start) break;
    tokens.push_back(text.substr(start, scanner.end_of(token) - start));
    start = scanner.end_of(token);
  }
  tokens.push_back(text.substr(start));
  return tokens;
}

// Drops runs of pieces, halving their length down to one, as long as the finding stays.
std::string shrink(const std::string& body, const Pieces& pieces,
                   const std::function<bool(const std::string&)>& keeps) {
  std::vector<bool> kept(pieces.size(), true);
  for (std::size_t run = pieces.size() / 2 + 1; run > 0; run /= 2) {
    for (std::size_t first = 0; first < pieces.size(); first += run) {
      std::vector<bool> trial = kept;
      for (std::size_t i = first; i < std::min(first + run, pieces.size()); ++i) trial[i] = false;
      if (trial != kept && keeps(joined(pieces, trial))) kept = trial;
    }
  }
  return pieces.empty() ? body : joined(pieces, kept);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: minimise FINDING_FILE\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string input{std::istreambuf_iterator<char>(file), {}};
  const vek::FuzzFolder folder(true);
  const auto finding = input.empty() ? std::nullopt : folder.finding(input);
  if (!finding) {
    std::cerr << "no finding in " << argv[1] << "\n";
    return 1;
  }
  const std::string kind = kind_of(*finding);
  const std::string job = input.substr(0, 1);
  const auto keeps = [&](const std::string& body) {
    const auto found = folder.finding(job + body);
    return found && kind_of(*found) == kind;
  };
  std::string body = input.substr(1);
  body = shrink(body, lines_of(body), keeps);
  body = shrink(body, tokens_of(body), keeps);
  std::cerr << "finding: " << *folder.finding(job + body) << "\n";
  std::cout << job << body;
  return 0;
}
