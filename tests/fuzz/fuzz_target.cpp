// The fuzzer's way into vekck: each input is a job and a specification (see fuzz_case.h), run in process by `run`.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/fuzz_case.h"
#include "support/token_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vek::FuzzFolder folder;
  if (const auto finding = folder.finding({reinterpret_cast<const char*>(data), size})) {
    std::fprintf(stderr, "finding: %s\n", finding->c_str());
    std::abort();
  }
  return 0;
}

// Mostly by tokens, so that most inputs get past the parser; now and then by bytes, the fuzzer's own way.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  vek::TokenMutator mutator(seed);
  if (mutator.below(6) == 0) return LLVMFuzzerMutate(data, size, max_size);
  const std::string result = mutator.mutate({reinterpret_cast<const char*>(data), size}, max_size);
  const std::size_t kept = std::min(result.size(), max_size);
  std::copy_n(result.data(), kept, data);
  return kept;
}
