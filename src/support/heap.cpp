#include "support/heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "support/failure.h"

namespace vek {

Heap::Heap(std::size_t first_block_size)
    : enclosing_(std::exchange(current_, this)),
      first_block_size_(first_block_size),
      next_small_block_(first_block_size) {}

Heap::~Heap() {
  while (newest_) end_block(std::exchange(newest_, newest_->previous));
  std::free(spare_);
  current_ = enclosing_;
}

// A block of the size that scratch heaps start with is kept for the next one, unless another is kept already.
void Heap::end_block(Block* block) {
  if (enclosing_ && !enclosing_->spare_ && block->size == first_block_size_)
    enclosing_->spare_ = block;
  else
    std::free(block);
}

std::byte* Heap::small_block(std::size_t size) {
  if (enclosing_ && enclosing_->spare_ && enclosing_->spare_->size == size)
    return reinterpret_cast<std::byte*>(std::exchange(enclosing_->spare_, nullptr));
  return static_cast<std::byte*>(std::malloc(size));
}

namespace {

constexpr std::size_t largest_small_block = std::size_t{1} << 20;
constexpr std::size_t huge_page_size = std::size_t{2} << 20;

// Whole huge pages where the system offers them: a large specification fills tens of megabytes, and taking them a
// small page at a time costs a fault each.
void* allocate_huge_pages(std::size_t size) {
  void* memory = std::aligned_alloc(huge_page_size, size);
#ifdef MADV_HUGEPAGE
  if (memory) madvise(memory, size, MADV_HUGEPAGE);
#endif
  return memory;
}

}  // namespace

// The first blocks are of small pages, since most runs need no more and a huge page takes time to clear.
void Heap::new_heap_block(std::size_t at_least) {
  const bool is_small = next_small_block_ != 0 && sizeof(Block) + at_least <= next_small_block_;
  const std::size_t size =
      is_small ? next_small_block_ : (sizeof(Block) + at_least + huge_page_size - 1) / huge_page_size * huge_page_size;
  next_small_block_ = is_small && size < largest_small_block ? 2 * size : 0;
  auto* memory = is_small ? small_block(size) : static_cast<std::byte*>(allocate_huge_pages(size));
  if (!memory) throw InternalFailure("HEAP STORAGE FULL");
  newest_ = new (memory) Block{newest_, size};
  cursor_ = memory + sizeof(Block);
  limit_ = memory + size;
}

void* Heap::allocate_apart(std::size_t size) {
  size += sizeof(Block);
  void* memory = std::malloc(size);
  if (!memory) throw InternalFailure("HEAP STORAGE FULL");
  Block*& behind_newest = newest_ ? newest_->previous : newest_;
  behind_newest = new (memory) Block{behind_newest, size};
  return behind_newest + 1;
}

void Heap::free_apart(void* memory) {
  for (Block** link = &newest_; *link; link = &(*link)->previous)
    if (*link + 1 == memory) return std::free(std::exchange(*link, (*link)->previous));
}

bool Heap::holds(const void* address) const {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (const Block* block = newest_; block; block = block->previous)
    if (const auto start = reinterpret_cast<std::uintptr_t>(block); at - start < block->size) return true;
  return false;
}

Heap& Heap::holding(const void* address) {
  Heap* heap = current_;
  while (heap->enclosing_ && !heap->holds(address)) heap = heap->enclosing_;
  return *heap;
}

std::string_view keep_text(std::string_view text) {
  auto* copy = static_cast<char*>(Heap::allocate(text.size()));
  std::ranges::copy(text, copy);
  return {copy, text.size()};
}

}  // namespace vek
