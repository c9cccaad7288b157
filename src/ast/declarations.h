// The entries of one kind that a class declares: an immutable list that is indexed by name and by position.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <span>

#include "ast/operators.h"
#include "support/function_ref.h"
#include "support/heap.h"
#include "support/position.h"
#include "support/small_vector.h"
#include "support/spread.h"

namespace vek {

// Finds the slots of an append-only array that have a given key, newest first. It catches up with the array only when
// it is asked, so a class that nobody searches pays nothing. A key and its newest slot are one cell of an open table,
// so that a search reads one cache line of it, and each slot links to the one before it of the same key.
class SlotIndex {
 public:
  using Key = std::uint32_t;
  using Slot = std::uint32_t;
  static constexpr Slot no_slot = UINT32_MAX;

  // Indexes the first `count` slots, on the heap of the array; most searches find them indexed already.
  void cover(Slot count, FunctionRef<Key(Slot)> key_of, Heap& heap) {
    if (count <= covered_) return;
    const Heap::Reopen on(heap);
    catch_up(count, key_of);
  }

  // The slots of a key, newest first, ending in `no_slot`.
  Slot newest(Key key) const { return cells_[cell_of(key)].newest; }
  Slot before(Slot slot) const { return earlier_[slot]; }

  // The newest slot of a key below `bound`, of those indexed, which a short view of a long store asks for: a walk that
  // passes over many newer slots lays jumps along the slots of every key, on `heap`, and walks that follow take steps
  // logarithmic in the slots of the key. An index that no such walk reads has no jumps.
  [[gnu::always_inline]] Slot newest_below(Key key, Slot bound, Heap& heap) {
    const Slot slot = newest(key);
    return slot == no_slot || slot < bound ? slot : skip_to_below(slot, bound, heap);
  }

 private:
  struct Cell {
    Key key;
    Slot newest;  // `no_slot` in a free cell
  };
  // From a slot to an earlier one of its key, so that the lengths of the jumps along a list, oldest first, run as
  // 1, 1, 3, 1, 1, 3, 7, ...: any slot of the list is reached in steps logarithmic in its length. The oldest slot
  // jumps to itself.
  struct Jump {
    Slot to;
    std::uint32_t depth;  // slots of the key before this one
  };
  static constexpr std::uint32_t skips_worth_jumps = 32;

  void catch_up(Slot count, FunctionRef<Key(Slot)> key_of);
  Slot skip_to_below(Slot slot, Slot bound, Heap& heap);
  void lay_jumps(Heap& heap);
  void lay_jump(Slot slot);
  Slot step_below(Slot slot, Slot bound) const {
    const Slot far = jumps_[slot].to;
    return far < slot && far >= bound ? far : earlier_[slot];
  }

  // The cell of the key, or the free one where it belongs. At most half the cells are taken. Keys that differ only in
  // their last three bits start from one line of cells: names are numbered as they first occur, and those declared
  // together are mostly looked up together.
  std::uint32_t cell_of(Key key) const {
    const std::uint64_t line = spread(key >> 3, line_shift_);
    std::uint32_t at = (line << 3 | (key & 7)) & (capacity_ - 1);
    while (cells_[at].newest != no_slot && cells_[at].key != key) at = (at + 1) & (capacity_ - 1);
    return at;
  }

  Cell* cells_ = nullptr;
  Slot* earlier_ = nullptr;  // by slot
  Jump* jumps_ = nullptr;    // by slot, as long as `earlier_`, once a walk has skipped many
  Slot capacity_ = 0;        // of cells, twice that of `earlier_`
  unsigned line_shift_ = 0;  // that spreads lines of 8 cells over them
  Slot covered_ = 0;
};

// The first `size` entries of a store that only grows. Adding an entry makes a longer view of the same store, so the
// views that earlier passes hold stay as they were. A store of an enclosing heap is not added to from a scratch heap,
// which would leave it holding what that heap frees: the longer view gets a store of its own.
template <class Id>
class Declarations {
  using Slot = SlotIndex::Slot;
  using Key = SlotIndex::Key;

 public:
  [[nodiscard]] Declarations with(Id entry) const {
    Declarations longer = *this;
    if (!store_ || store_->size != size_ || store_->heap != &Heap::current())
      longer.store_ = make<Store>(store_ ? store_->entries : nullptr, size_, size_);
    longer.store_->push_back(entry);
    ++longer.size_;
    return longer;
  }

  // The view one longer, if its store holds next an entry that `same` takes: a view made again from a shorter one then
  // shares the store, where a copy of the entries after it would be made.
  template <class Same>
  std::optional<Declarations> longer_if(Same same) const {
    if (!store_ || store_->size == size_ || !same(store_->entries[size_])) return std::nullopt;
    Declarations longer = *this;
    ++longer.size_;
    return longer;
  }

  bool empty() const { return size_ == 0; }
  Slot size() const { return size_; }

  // The first `count` entries, as a view of the same store.
  Declarations first(Slot count) const {
    Declarations view = *this;
    view.size_ = count;
    return view;
  }
  bool shares_store(const Declarations& other) const { return store_ == other.store_; }
  std::span<const Id> oldest_first() const { return {store_ ? store_->entries : nullptr, size_}; }
  auto newest_first() const { return oldest_first() | std::views::reverse; }

  // Calls `visit` on each entry of this name, newest first.
  template <class Visit>
  void for_each_named(IdOrOp name, Visit visit) const {
    search<name_key>(&Store::by_name, name.number(), [&](Id entry) {
      visit(entry);
      return false;
    });
  }

  // Calls `visit` on each entry whose key, by the one `key_of` that the caller always gives, is one of `keys` (which
  // differ), newest first, until it returns true: the newest of all that are left comes next, so a search that ends
  // early reads no further than it must. Keys may collide, so `visit` checks the entries that it is given.
  template <Key (*key_of)(Id), class Visit>
  void find_keyed(std::span<const Key> keys, Visit visit) const {
    find_keyed_in<key_of>(&Store::by_kind, keys, visit);
  }
  // The same by a second key, finer than the first, which has an index of its own.
  template <Key (*key_of)(Id), class Visit>
  void find_finely_keyed(std::span<const Key> keys, Visit visit) const {
    find_keyed_in<key_of>(&Store::by_finer_kind, keys, visit);
  }

  // How many entries have this name, counting no further than `at_most`.
  Slot count_named(IdOrOp name, Slot at_most) const {
    Slot count = 0;
    search<name_key>(&Store::by_name, name.number(), [&](Id) { return ++count == at_most; });
    return count;
  }

  // The newest entry of this name, or declared at this position; null if there is none.
  Id find(IdOrOp name) const {
    return search<name_key>(&Store::by_name, name.number(), [](Id) { return true; });
  }
  Id find_at(Pos pos) const {
    return search<position_key>(&Store::by_position, pos.point, [](Id) { return true; });
  }
  // The newest entry of this name declared at this position; null if there is none. Most names have one entry, which
  // is the newest; the entries of a name that many share are told apart by the index by position, made only then.
  Id find_named_at(IdOrOp name, Pos pos) const {
    const Id newest = find(name);
    if (!newest || newest->position == pos) return newest;
    const auto declared_there = [&](Id entry) { return entry->position == pos; };
    if (count_named(name, worth_indexing + 1) <= worth_indexing) return find_if(name, declared_there);
    return search<position_key>(&Store::by_position, pos.point,
                                [&](Id entry) { return name_key(entry) == name.number() && declared_there(entry); });
  }
  // The newest entry of this name that `accept` takes; null if there is none.
  template <class Accept>
  Id find_if(IdOrOp name, Accept accept) const {
    return search<name_key>(&Store::by_name, name.number(), accept);
  }

  bool contains(Id entry) const {
    return search<name_key>(&Store::by_name, name_key(entry), [&](Id found) { return found == entry; }) != nullptr;
  }

  bool operator==(const Declarations&) const = default;

 private:
  struct Store {
    Id* entries;  // while size equals capacity, this may be the array of the store that this one branched from
    Slot size;
    Slot capacity;
    SlotIndex by_name{};
    SlotIndex by_position{};
    SlotIndex by_kind{};
    SlotIndex by_finer_kind{};
    Heap* heap = &Heap::current();  // that holds the store and its indexes

    void push_back(Id entry) {
      if (size == capacity) {
        capacity = std::max<Slot>(4, 2 * capacity);
        Id* larger = make_array<Id>(capacity);
        std::copy_n(entries, size, larger);
        entries = larger;
      }
      entries[size++] = entry;
    }
  };

  static constexpr Slot worth_indexing = 8;  // entries below which a search reads them all

  static Key number_of(IdOrOp name) { return name.number(); }
  static Key number_of(Ident name) { return IdOrOp(name).number(); }
  static Key number_of(std::optional<Ident> name) { return number_of(name.value_or(Ident())); }
  static Key name_key(Id entry) { return number_of(entry->name); }
  static Key position_key(Id entry) { return entry->position.point; }

  template <Key (*key_of)(Id), class Visit>
  void find_keyed_in(SlotIndex Store::* which, std::span<const Key> keys, Visit visit) const {
    if (size_ < worth_indexing) {
      for (Slot slot = size_; slot-- > 0;)
        if (std::ranges::find(keys, key_of(store_->entries[slot])) != keys.end() && visit(store_->entries[slot]))
          return;
      return;
    }
    SlotIndex& index = store_->*which;
    index.cover(size_, [&](Slot slot) { return key_of(store_->entries[slot]); }, *store_->heap);
    SmallVector<Slot, 4> next;  // of each key, the newest slot not yet visited
    for (const Key key : keys) next.push_back(index.newest_below(key, size_, *store_->heap));
    for (;;) {
      Slot* newest = nullptr;
      for (Slot& slot : next)
        if (slot != SlotIndex::no_slot && (!newest || slot > *newest)) newest = &slot;
      if (!newest || visit(store_->entries[*newest])) return;
      *newest = index.before(*newest);
    }
  }

  // The newest entry with this key that `accept` takes.
  template <Key (*key_of)(Id), class Accept>
  Id search(SlotIndex Store::* which, Key key, Accept accept) const {
    const Slot slot = search_slot<key_of>(which, key, [&](Slot found) { return accept(store_->entries[found]); });
    return slot == SlotIndex::no_slot ? nullptr : store_->entries[slot];
  }

  template <Key (*key_of)(Id), class Accept>
  Slot search_slot(SlotIndex Store::* which, Key key, Accept accept) const {
    if (size_ < worth_indexing) {
      for (Slot slot = size_; slot-- > 0;)
        if (key_of(store_->entries[slot]) == key && accept(slot)) return slot;
      return SlotIndex::no_slot;
    }
    SlotIndex& index = store_->*which;
    index.cover(size_, [&](Slot slot) { return key_of(store_->entries[slot]); }, *store_->heap);
    for (Slot slot = index.newest_below(key, size_, *store_->heap); slot != SlotIndex::no_slot;
         slot = index.before(slot))
      if (accept(slot)) return slot;
    return SlotIndex::no_slot;
  }

  Store* store_ = nullptr;
  Slot size_ = 0;
};

}  // namespace vek
