#include "ast/declarations.h"

#include <bit>
#include <utility>

namespace vek {

void SlotIndex::cover(Slot count, FunctionRef<Key(Slot)> key_of) {
  if (count > capacity_) {
    capacity_ = std::bit_ceil(2 * count);
    buckets_ = make_array<Slot>(capacity_);
    earlier_ = make_array<Slot>(capacity_);
    std::fill_n(buckets_, capacity_, no_slot);
    covered_ = 0;
  }
  for (; covered_ < count; ++covered_)
    earlier_[covered_] = std::exchange(buckets_[bucket_of(key_of(covered_))], covered_);
}

}  // namespace vek
