#include "ast/declarations.h"

#include <bit>
#include <utility>

namespace vek {

void SlotIndex::catch_up(Slot count, FunctionRef<Key(Slot)> key_of) {
  if (2 * count > capacity_) {
    give_back_array(cells_, capacity_);
    give_back_array(earlier_, capacity_ / 2);
    give_back_array(jumps_, capacity_ / 2);
    capacity_ = std::bit_ceil(2 * count);
    line_shift_ = spread_shift(std::countr_zero(capacity_) - 3);
    cells_ = make_array<Cell>(capacity_);
    earlier_ = make_array<Slot>(capacity_ / 2);
    if (jumps_) jumps_ = make_array<Jump>(capacity_ / 2);
    std::fill_n(cells_, capacity_, Cell{0, no_slot});
    covered_ = 0;
  }
  const Slot first_new = covered_;
  for (; covered_ < count; ++covered_) {
    const Key key = key_of(covered_);
    Cell& cell = cells_[cell_of(key)];
    cell.key = key;
    earlier_[covered_] = std::exchange(cell.newest, covered_);
  }
  if (jumps_)
    for (Slot slot = first_new; slot < count; ++slot) lay_jump(slot);
}

SlotIndex::Slot SlotIndex::skip_to_below(Slot slot, Slot bound, Heap& heap) {
  for (std::uint32_t skipped = 0; slot != no_slot && slot >= bound; ++skipped) {
    if (!jumps_ && skipped == skips_worth_jumps) lay_jumps(heap);
    slot = jumps_ ? step_below(slot, bound) : earlier_[slot];
  }
  return slot;
}

void SlotIndex::lay_jumps(Heap& heap) {
  const Heap::Reopen on(heap);
  jumps_ = make_array<Jump>(capacity_ / 2);
  for (Slot slot = 0; slot < covered_; ++slot) lay_jump(slot);
}

// The jump of a slot whose earlier slots of the key have theirs: as far as two equal jumps from the one before it, if
// they are equal, else to the one before it.
void SlotIndex::lay_jump(Slot slot) {
  const Slot before = earlier_[slot];
  if (before == no_slot) {
    jumps_[slot] = {slot, 0};
    return;
  }
  const Jump from = jumps_[before];
  const Jump then = jumps_[from.to];
  const bool equal = from.depth - then.depth == then.depth - jumps_[then.to].depth;
  jumps_[slot] = {equal ? then.to : before, from.depth + 1};
}

}  // namespace vek
