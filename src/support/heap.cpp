#include "support/heap.h"

#include <algorithm>
#include <cstdlib>

#include "support/failure.h"

namespace vek {

Heap::Heap() : enclosing_(std::exchange(current_, this)) {}

Heap::~Heap() {
  while (newest_) std::free(std::exchange(newest_, newest_->previous));
  current_ = enclosing_;
}

void Heap::new_heap_block(std::size_t at_least) {
  constexpr std::size_t usual_size = std::size_t{1} << 20;
  const std::size_t size = std::max(usual_size, sizeof(Block) + at_least);
  auto* memory = static_cast<std::byte*>(std::malloc(size));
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
