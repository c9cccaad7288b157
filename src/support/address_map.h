// A map from the addresses of records to small values, in one open table.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/spread.h"

namespace vek {

// The caches of a check meet every node of the class environments that it builds, millions of them when schemes
// instantiate one another: a search here reads one or two cells next to each other, an entry costs no allocation of
// its own, and the whole map goes at once. At most half the cells are taken; a cell is free while its key is null.
// A value found stays where it is until the next `emplace` or `insert_or_assign`.
template <class Value>
class AddressMap {
 public:
  const Value* find(const void* key) const {
    if (cells_.empty()) return nullptr;
    const Cell& cell = cells_[cell_of(key)];
    return cell.key ? &cell.value : nullptr;
  }

  // Leaves an entry of the key as it is, as a map of the standard library does.
  void emplace(const void* key, Value value) {
    if (find(key)) return;
    insert_or_assign(key, std::move(value));
  }

  void insert_or_assign(const void* key, Value value) {
    if (2 * (size_ + 1) > cells_.size()) grow();
    Cell& cell = cells_[cell_of(key)];
    if (!cell.key) ++size_;
    cell = {key, std::move(value)};
  }

  // The cells after the freed one that could have started at it or before move back, so that no search stops short.
  void erase(const void* key) {
    if (cells_.empty()) return;
    std::size_t at = cell_of(key);
    if (!cells_[at].key) return;
    --size_;
    for (std::size_t next = step(at);; next = step(next)) {
      if (!cells_[next].key) break;
      const std::size_t home = home_of(cells_[next].key);
      if (((next - home) & mask()) < ((next - at) & mask())) continue;
      cells_[at] = std::exchange(cells_[next], {});
      at = next;
    }
    cells_[at] = {};
  }

 private:
  struct Cell {
    const void* key = nullptr;
    Value value{};
  };

  std::size_t mask() const { return cells_.size() - 1; }
  std::size_t step(std::size_t at) const { return (at + 1) & mask(); }
  std::size_t home_of(const void* key) const {
    return spread(reinterpret_cast<std::uintptr_t>(key) / alignof(void*), shift_);
  }

  // The cell of the key, or the free one where it belongs.
  std::size_t cell_of(const void* key) const {
    std::size_t at = home_of(key);
    while (cells_[at].key && cells_[at].key != key) at = step(at);
    return at;
  }

  void grow() {
    std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(grown_size()));
    shift_ = spread_shift(std::countr_zero(cells_.size()));
    for (Cell& cell : old)
      if (cell.key) cells_[cell_of(cell.key)] = std::move(cell);
  }
  std::size_t grown_size() const { return cells_.empty() ? 16 : 2 * cells_.size(); }

  std::vector<Cell> cells_;
  std::size_t size_ = 0;
  unsigned shift_ = 0;
};

}  // namespace vek
