/*
 * Checks which heap holds an allocation and what giving it back does. Heap::allocate is static and
 * names no heap, so each test first declares one to receive its allocations, and a heap declared
 * in an inner scope takes those made after it there.
 */
#include "support/heap.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace vek {
namespace {

constexpr std::size_t large = std::size_t{1} << 20;

TEST(TermHeap, ALargeAllocationLeavesTheCurrentBlockInUse) {
  const Heap heap;
  auto* before = static_cast<std::byte*>(Heap::allocate(16));
  const void* array = Heap::allocate(large);
  auto* after = static_cast<std::byte*>(Heap::allocate(16));
  EXPECT_EQ(after, before + 16);
  EXPECT_TRUE(heap.holds(array));
  EXPECT_TRUE(heap.holds(after));
}

TEST(TermHeap, OnlyALargeAllocationIsGivenBackBeforeTheHeapEnds) {
  Heap heap;
  void* small = Heap::allocate(64);
  void* first = Heap::allocate(large);
  void* second = Heap::allocate(large);
  heap.give_back(first, large);
  // Giving back a small piece changes nothing: it is still held, and the next allocation follows
  // its 64 bytes instead of reusing them.
  heap.give_back(small, 64);
  EXPECT_FALSE(heap.holds(first));
  EXPECT_TRUE(heap.holds(second));
  EXPECT_TRUE(heap.holds(small));
  EXPECT_EQ(Heap::allocate(8), static_cast<std::byte*>(small) + 64);
}

TEST(TermHeap, AScratchHeapGivesBackItsOwn) {
  const Heap heap;
  void* outer = Heap::allocate(large);
  {
    Heap scratch(std::size_t{1} << 10);
    void* inner = Heap::allocate(large);
    EXPECT_TRUE(scratch.holds(inner));
    EXPECT_FALSE(scratch.holds(outer));
    scratch.give_back(inner, large);
    EXPECT_FALSE(scratch.holds(inner));
  }
  EXPECT_TRUE(heap.holds(outer));
}

}  // namespace
}  // namespace vek
