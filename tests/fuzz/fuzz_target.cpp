// The fuzzer's way into vekck: each input is a job and a specification (see fuzz_case.h), run in process by `run`; a
// run that costs too much for its input is a finding too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/fuzz_case.h"
#include "support/module_generator.h"
#include "support/token_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

const vek::Grammar& vek_grammar() {
  static const vek::Grammar grammar = [] {
    std::ifstream file(VEKCK_SOURCE_DIR "/src/grammar/parser.y");
    return vek::read_grammar(std::string{std::istreambuf_iterator<char>(file), {}});
  }();
  return grammar;
}

// A new specification of up to `max_size` bytes, at a size from a few tokens to the most, each scale as likely.
std::string generated(vek::TokenMutator& mutator, std::size_t max_size) {
  static vek::ModuleGenerator generator(vek_grammar(), 1);
  std::size_t budget = std::size_t{1} << mutator.below(14);
  budget += mutator.below(budget);
  for (;; budget /= 2) {
    std::string input = generator.fuzz_case(budget);
    if (input.size() <= max_size || budget == 0) return input.substr(0, max_size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vek::FuzzFolder folder(true);
  if (const auto finding = folder.finding({reinterpret_cast<const char*>(data), size})) {
    std::fprintf(stderr, "finding: %s\n", finding->c_str());
    std::abort();
  }
  return 0;
}

// Mostly by tokens, so that most inputs get past the parser; in one of six a new specification from the grammar, and
// in one of six by bytes, the fuzzer's own way.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  vek::TokenMutator mutator(seed);
  const std::size_t way = mutator.below(6);
  if (way == 0) return LLVMFuzzerMutate(data, size, max_size);
  const std::string result =
      way == 1 ? generated(mutator, max_size) : mutator.mutate({reinterpret_cast<const char*>(data), size}, max_size);
  const std::size_t kept = std::min(result.size(), max_size);
  std::copy_n(result.data(), kept, data);
  return kept;
}
