// The term heap: a bump allocator for everything that lives until the run ends.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vek {

// While a Heap exists, allocations come from it; they all end with it, but a large array that is given back before. A
// run has one, so a term must never be kept in a static variable. A scratch heap is one made while another exists, and
// ends before it; its first block then waits in the heap around it for the next scratch heap, as each definition of a
// class is checked on one.
class Heap {
 public:
  // A heap that is to hold little starts with a small block; the blocks double up to a megabyte.
  explicit Heap(std::size_t first_block_size = std::size_t{1} << 20);
  ~Heap();
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  static constexpr std::size_t alignment = alignof(void*);

  static void* allocate(std::size_t size) {
    size = rounded(size);
    Heap& heap = *current_;
    if (size >= large_size) return heap.allocate_apart(size);
    if (size > static_cast<std::size_t>(heap.limit_ - heap.cursor_)) heap.new_heap_block(size);
    return std::exchange(heap.cursor_, heap.cursor_ + size);
  }

  // Frees a large allocation of this size that nothing uses any more; a smaller one stays until the heap ends.
  void give_back(void* memory, std::size_t size) {
    if (rounded(size) >= large_size) free_apart(memory);
  }

  // The heap that allocations come from now.
  static Heap& current() { return *current_; }

  // Whether the address is in one of this heap's blocks. A scratch heap has few.
  bool holds(const void* address) const;

  // The heap of a record: the current one if it holds the address, else the nearest one around it that does, else the
  // outermost. What is written into a record when first asked must come from there.
  static Heap& holding(const void* address);

  // Makes allocations come from `heap`, the current one or one around it, until the end of the block: what is written
  // into a record must live as long as the record, and a record of an enclosing heap outlives a scratch heap.
  class Reopen {
   public:
    explicit Reopen(Heap& heap) : saved_(std::exchange(current_, &heap)) {}
    ~Reopen() { current_ = saved_; }
    Reopen(const Reopen&) = delete;
    Reopen& operator=(const Reopen&) = delete;

   private:
    Heap* saved_;
  };

 private:
  struct Block {
    Block* previous;
    std::size_t size;
  };

  // A large allocation has a block of its own, of small pages, behind the newest: it leaves no part of a block unused
  // that huge pages would count, and it can be given back, as an index that is made anew in a larger array is.
  static constexpr std::size_t large_size = std::size_t{64} << 10;

  static constexpr std::size_t rounded(std::size_t size) { return (size + alignment - 1) & ~(alignment - 1); }
  void new_heap_block(std::size_t at_least);
  void* allocate_apart(std::size_t size);
  void free_apart(void* memory);
  std::byte* small_block(std::size_t size);
  void end_block(Block* block);

  static inline Heap* current_ = nullptr;

  Heap* enclosing_;
  const std::size_t first_block_size_;
  std::size_t next_small_block_;  // 0 once the blocks are of huge pages
  Block* spare_ = nullptr;        // the first block of a scratch heap that has ended, of its size
  Block* newest_ = nullptr;
  std::byte* cursor_ = nullptr;
  std::byte* limit_ = nullptr;
};

// No destructor ever runs on the heap.
template <class T>
concept HeapStorable = std::is_trivially_destructible_v<T> && alignof(T) <= Heap::alignment;

template <HeapStorable T, class... Fields>
T* make(Fields&&... fields) {
  return new (Heap::allocate(sizeof(T))) T{std::forward<Fields>(fields)...};
}

template <HeapStorable T>
T* make_array(std::size_t count) {
  return new (Heap::allocate(count * sizeof(T))) T[count]();  // NOLINT(bugprone-sizeof-expression): T may be a pointer
}

// An array of the current heap that a larger one replaces.
template <HeapStorable T>
void give_back_array(T* array, std::size_t count) {
  if (array) Heap::current().give_back(array, count * sizeof(T));  // NOLINT(bugprone-sizeof-expression): as above
}

// A copy of the text that lives as long as the terms that refer to it.
std::string_view keep_text(std::string_view text);

}  // namespace vek
