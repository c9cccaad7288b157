// Where a key starts in an open table of 2^bits cells.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vek {

// The top bits of the key's product with 2^64 over the golden ratio, which spread any run of keys, as the numbers of
// names declared together are, evenly over the table. Lower bits of the product do not: a table that starts its keys
// there gathers them into runs that its searches walk, longer the larger it is.
inline std::uint64_t spread(std::uint64_t key, unsigned shift) {
  return key * std::uint64_t{0x9E3779B97F4A7C15} >> shift;
}

// The shift that leaves `bits` bits for `spread`; at least one, which the mask of a table of one cell drops.
inline unsigned spread_shift(int bits) { return 64 - static_cast<unsigned>(std::max(bits, 1)); }

}  // namespace vek
