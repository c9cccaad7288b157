#include "support/heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

#include "support/failure.h"

namespace vek {

Heap::Heap() : enclosing_(std::exchange(current_, this)) {}

Heap::~Heap() {
  while (newest_) std::free(std::exchange(newest_, newest_->previous));
  current_ = enclosing_;
}

// The first block is small, since most runs need no more. Later ones are whole huge pages where the system has them:
// a large specification then costs a few page faults instead of thousands, which would take longer than reading it.
void Heap::new_heap_block(std::size_t at_least) {
  constexpr std::size_t first_size = std::size_t{1} << 20;
  constexpr std::size_t huge_page = std::size_t{1} << 21;
  std::byte* memory = nullptr;
  std::size_t size = sizeof(Block) + at_least;
  if (!newest_ && size <= first_size) {
    size = first_size;
    memory = static_cast<std::byte*>(std::malloc(size));
  } else {
    size = (size + huge_page - 1) / huge_page * huge_page;
    memory = static_cast<std::byte*>(std::aligned_alloc(huge_page, size));
#ifdef MADV_HUGEPAGE
    if (memory) madvise(memory, size, MADV_HUGEPAGE);
#endif
  }
  if (!memory) throw InternalFailure("HEAP STORAGE FULL");
  newest_ = new (memory) Block{newest_};
  cursor_ = memory + sizeof(Block);
  limit_ = memory + size;
}

std::string_view keep_text(std::string_view text) {
  auto* copy = static_cast<char*>(Heap::allocate(text.size()));
  std::ranges::copy(text, copy);
  return {copy, text.size()};
}

}  // namespace vek
