// Changes to a VEK text that mostly keep it parsing: they work on its tokens, not on its bytes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace vek {

class TokenMutator {
 public:
  explicit TokenMutator(std::uint32_t seed) : random_(seed) {}

  // The text with one change: a name, a type or an operator swapped for another, a phrase spliced in, a run of tokens
  // dropped, copied or bracketed, a literal changed, or (rarely) a byte. `text` is a packed fuzz case: its first byte,
  // the job, is changed now and then too. The result is at most `max_size` bytes long, unless `text` was longer.
  std::string mutate(std::string_view text, std::size_t max_size);

  // Any number below `bound`, which is above 0.
  std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

 private:
  std::mt19937 random_;
};

}  // namespace vek
