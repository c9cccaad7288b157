// What one run of vekck costs, measured in process, and what an input of a given size may cost: the fuzzer's cost
// oracle, which makes a cost that grows faster than the input a finding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vek {

struct RunCost {
  double seconds = 0;          // of processor time, on every thread
  std::size_t peak_bytes = 0;  // allocated at once, above what was allocated at the start; 0 without a sanitizer
  std::size_t output_bytes = 0;
};

// Measures from its construction to `stop`. Memory is counted by the sanitizer's allocator hooks, where there are any.
class CostMeter {
 public:
  CostMeter();
  RunCost stop(std::size_t output_bytes) const;

 private:
  double start_seconds_;
  std::size_t start_bytes_;
};

// What is too much for an input of `input_bytes`, if anything. Time and memory may be some ten times what nine in
// ten generated inputs and seeds take under the sanitizers (1 us and 430 bytes a byte of input), above the cost of a
// short run: 0.26 s and 64 MiB for 16 KB that print little. The output may be 600 bytes a byte of input, and more as
// the input grows, since some rules report each pair of what the input names, or restate a subterm at every node
// around it: `U = S | S | ... | S` of 1,000 one-letter choices, 2 KB, gets a message for each pair, 27 MB. So the
// output may grow with the square of the input, 16 bytes a byte squared; faster, it is a finding.
std::optional<std::string> excess_cost(const RunCost& cost, std::size_t input_bytes);

}  // namespace vek
