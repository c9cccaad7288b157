// Shrinks a finding of the fuzzer to the fewest lines, then the fewest tokens, that still give a finding of its kind.
// Each run is in a child process, so that a crash or a run past 20 s is a finding too.
// usage: minimise FINDING_FILE   (the result goes to standard output)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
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

constexpr unsigned int most_seconds = 20;

// The finding that a run in a child process gives: the folder's own, "hang" or "crash".
std::optional<std::string> finding_in_child(const vek::FuzzFolder& folder, const std::string& input) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    alarm(most_seconds);
    const std::string finding = folder.finding(input).value_or("");
    for (std::size_t written = 0; written < finding.size();) {
      const ssize_t step = write(pipe_ends[1], finding.data() + written, finding.size() - written);
      if (step <= 0) break;
      written += static_cast<std::size_t>(step);
    }
    _exit(0);  // leaves the folder to the parent
  }
  close(pipe_ends[1]);
  std::string finding;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;)
    finding.append(buffer.data(), static_cast<std::size_t>(got));
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hang: past " + std::to_string(most_seconds) + " s";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "crash: " + std::to_string(status);
  if (finding.empty()) return std::nullopt;
  return finding;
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
  const auto finding = input.empty() ? std::nullopt : finding_in_child(folder, input);
  if (!finding) {
    std::cerr << "no finding in " << argv[1] << "\n";
    return 1;
  }
  const std::string kind = kind_of(*finding);
  const std::string job = input.substr(0, 1);
  const auto keeps = [&](const std::string& body) {
    const auto found = finding_in_child(folder, job + body);
    return found && kind_of(*found) == kind;
  };
  std::string body = input.substr(1);
  body = shrink(body, lines_of(body), keeps);
  body = shrink(body, tokens_of(body), keeps);
  std::cerr << "finding: " << finding_in_child(folder, job + body).value_or("none") << "\n";
  std::cout << job << body;
  return 0;
}
