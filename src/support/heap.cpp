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

// A block is one huge page where the system offers them: a large specification fills tens of megabytes, and taking
// them a small page at a time costs a fault each.
void Heap::new_heap_block(std::size_t at_least) {
  constexpr std::size_t usual_size = std::size_t{2} << 20;
  const std::size_t size = (std::max(usual_size, sizeof(Block) + at_least) + usual_size - 1) / usual_size * usual_size;
  auto* memory = static_cast<std::byte*>(std::aligned_alloc(usual_size, size));
#ifdef MADV_HUGEPAGE
  if (memory) madvise(memory, size, MADV_HUGEPAGE);
#endif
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
