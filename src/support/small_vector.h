// A vector that keeps its first few elements in itself. Most expressions type in one way, and allocating the one
// alternative would cost more than finding it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace vek {

// While `heap_` is null the elements are in `storage_` and `capacity_` is `inline_capacity`.
// `data()` chooses between the two at each call, so no pointer into the object itself needs
// mending when it moves. Elements are moved by `memcpy` and never destroyed, hence the demands on
// T.
template <class T, std::size_t inline_capacity>
  requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> && (inline_capacity > 0)
class SmallVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() = default;
  SmallVector(std::initializer_list<T> items) { append(items.begin(), items.end()); }
  template <std::forward_iterator Iterator>
  SmallVector(Iterator first, Iterator last) {
    append(first, last);
  }

  SmallVector(const SmallVector& other) { append(other.begin(), other.end()); }
  SmallVector(SmallVector&& other) noexcept { take(other); }
  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) {
      // With the size at 0 first, growing carries over no old elements; a block that is large
      // enough is kept.
      size_ = 0;
      append(other.begin(), other.end());
    }
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept {
    if (this != &other) {
      // `take` overwrites `heap_` without freeing it, and counts on the inline capacity being set
      // when the other vector has no block.
      release();
      take(other);
    }
    return *this;
  }
  ~SmallVector() { release(); }

  T* data() { return heap_ ? heap_ : own(); }
  const T* data() const { return heap_ ? heap_ : own(); }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_type index) { return data()[index]; }
  const T& operator[](size_type index) const { return data()[index]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }

  void reserve(size_type wanted) {
    if (wanted > capacity_) grow_to(wanted);
  }
  void push_back(const T& item) {
    const T copy = item;  // `item` may be one of ours, which growing moves
    // From an inline capacity of 2, the third item makes a block of 4 and the fifth one of 8. The
    // capacity is never 0, so doubling always makes room.
    if (size_ == capacity_) grow_to(2 * capacity_);
    data()[size_++] = copy;
  }
  // The vector must not be empty, or the unsigned size wraps round.
  void pop_back() { --size_; }

 private:
  T* own() { return std::launder(reinterpret_cast<T*>(storage_)); }
  const T* own() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

  template <class Iterator>
  void append(Iterator first, Iterator last) {
    // Growing frees the old block before the copy, so the range must not lie in this vector. It is
    // walked more than once, which is why the public constructor asks for forward iterators.
    reserve(size_ + static_cast<size_type>(std::distance(first, last)));
    std::copy(first, last, data() + size_);
    size_ += static_cast<size_type>(std::distance(first, last));
  }

  void grow_to(size_type capacity) {
    T* larger = static_cast<T*>(::operator new(capacity * sizeof(T)));
    if (size_ > 0) std::memcpy(static_cast<void*>(larger), data(), size_ * sizeof(T));
    // The elements are copied before this, as it frees their block, and the new capacity is set
    // after it, as it resets the old one. `size_` stays as it was.
    release();
    heap_ = larger;
    capacity_ = capacity;
  }

  void release() {
    if (heap_) ::operator delete(heap_);
    heap_ = nullptr;
    capacity_ = inline_capacity;
  }

  // A block changes hands without copying its elements; inline elements have to be copied. Either
  // way the other vector ends empty, with its inline capacity, and can be filled again.
  void take(SmallVector& other) {
    size_ = other.size_;
    if (other.heap_) {
      heap_ = std::exchange(other.heap_, nullptr);
      capacity_ = std::exchange(other.capacity_, inline_capacity);
    } else if (size_ > 0) {
      std::memcpy(static_cast<void*>(own()), other.own(), size_ * sizeof(T));
    }
    other.size_ = 0;
  }

  T* heap_ = nullptr;
  size_type size_ = 0;
  size_type capacity_ = inline_capacity;
  alignas(T) std::byte storage_[inline_capacity * sizeof(T)];
};

}  // namespace vek
