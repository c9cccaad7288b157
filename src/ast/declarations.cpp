#include "ast/declarations.h"

#include <bit>
#include <utility>

namespace vek {

void SlotIndex::catch_up(Slot count, FunctionRef<Key(Slot)> key_of) {
  if (count > capacity_) {
    capacity_ = std::bit_ceil(2 * count);
    buckets_ = make_array<Slot>(capacity_);
    earlier_ = make_array<Slot>(capacity_);
    keys_ = make_array<Key>(capacity_);
    std::fill_n(buckets_, capacity_, no_slot);
    covered_ = 0;
  }
  for (; covered_ < count; ++covered_) {
    keys_[covered_] = key_of(covered_);
    earlier_[covered_] = std::exchange(buckets_[bucket_of(keys_[covered_])], covered_);
  }
}

}  // namespace vek
