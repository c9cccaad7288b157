#include "ast/declarations.h"

#include <bit>
#include <utility>

namespace vek {

void SlotIndex::catch_up(Slot count, FunctionRef<Key(Slot)> key_of) {
  if (2 * count > capacity_) {
    give_back_array(cells_, capacity_);
    give_back_array(earlier_, capacity_ / 2);
    capacity_ = std::bit_ceil(2 * count);
    cells_ = make_array<Cell>(capacity_);
    earlier_ = make_array<Slot>(capacity_ / 2);
    std::fill_n(cells_, capacity_, Cell{0, no_slot});
    covered_ = 0;
  }
  for (; covered_ < count; ++covered_) {
    const Key key = key_of(covered_);
    Cell& cell = cells_[cell_of(key)];
    cell.key = key;
    earlier_[covered_] = std::exchange(cell.newest, covered_);
  }
}

}  // namespace vek
