// The persistent list that every list of terms is.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

#include "support/heap.h"

namespace vek {

template <class T>
class ListBuilder;
template <class T>
class ListRing;

// The member types that make an iterator over items of type T a forward iterator.
template <class T>
struct ForwardIteratorTypes {
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = const T&;

  bool operator==(const ForwardIteratorTypes&) const = default;
};

// Immutable and one pointer wide; lists share their tails.
template <class T>
class List {
  struct Cell;

 public:
  using value_type = T;

  class iterator : public ForwardIteratorTypes<T> {
   public:
    iterator() = default;
    explicit iterator(const Cell* cell) : cell_(cell) {}

    const T& operator*() const { return cell_->head; }
    const T* operator->() const { return &cell_->head; }
    iterator& operator++() {
      cell_ = cell_->tail;
      return *this;
    }
    iterator operator++(int) { return iterator(std::exchange(cell_, cell_->tail)); }
    bool operator==(const iterator&) const = default;

   private:
    const Cell* cell_ = nullptr;
  };
  using const_iterator = iterator;

  List() = default;
  List(std::initializer_list<T> items) {
    for (const T* item = items.end(); item != items.begin();) *this = prepended(*--item);
  }

  bool empty() const { return first_ == nullptr; }
  bool is_singleton() const { return !empty() && tail().empty(); }
  // Walks the list.
  std::size_t length() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

  const T& front() const { return first_->head; }
  List tail() const { return List(first_->tail); }
  // Walks the list.
  const T& back() const { return *std::next(begin(), static_cast<std::ptrdiff_t>(length()) - 1); }

  [[nodiscard]] List prepended(const T& head) const { return List(make<Cell>(head, first_)); }

  iterator begin() const { return iterator(first_); }
  iterator end() const { return {}; }

  bool same_node(List other) const { return first_ == other.first_; }
  const void* address() const { return first_; }

 private:
  friend class ListBuilder<T>;
  friend class ListRing<T>;

  struct Cell {
    T head;
    const Cell* tail;
  };

  explicit List(const Cell* first) : first_(first) {}

  const Cell* first_ = nullptr;
};

// Builds a list from its front to its back.
template <class T>
class ListBuilder {
 public:
  void push_back(const T& item) {
    auto* cell = make<Cell>(item, nullptr);
    link(cell);
    last_ = cell;
  }

  template <std::ranges::range Items>
  void append(Items&& items) {
    for (auto&& item : items) push_back(item);
  }

  // The items so far, followed by `rest`, which is shared. The builder is spent.
  [[nodiscard]] List<T> finish(List<T> rest = {}) {
    link(rest.first_);
    return List<T>(first_);
  }

  // The items so far. The list grows with every later push, so it is for a builder that nothing reads yet.
  List<T> so_far() const { return List<T>(first_); }

 private:
  using Cell = typename List<T>::Cell;

  void link(const Cell* cell) { (last_ ? last_->tail : first_) = cell; }

  const Cell* first_ = nullptr;
  Cell* last_ = nullptr;
};

// A list that grows at its back in a value of one pointer, for values that are copied often (the parser's): it points
// to its last cell, whose tail points back to its first until the list is closed. Rings are joined in constant time;
// each is taken once, by a join or by `closed`.
template <class T>
class ListRing {
 public:
  ListRing() = default;
  explicit ListRing(const T& item) : last_(make<Cell>(item, nullptr)) { last_->tail = last_; }

  bool holds_one() const { return last_ && last_->tail == last_; }

  // The items of this ring, then those of the other.
  [[nodiscard]] ListRing joined(ListRing other) const {
    if (!last_ || !other.last_) return last_ ? *this : other;
    const Cell* first = last_->tail;
    last_->tail = other.last_->tail;
    other.last_->tail = first;
    return other;
  }

  [[nodiscard]] List<T> closed() const {
    if (!last_) return {};
    return List<T>(std::exchange(last_->tail, nullptr));
  }

 private:
  using Cell = typename List<T>::Cell;

  Cell* last_ = nullptr;
};

// The list of `f(item)`, computed from the first item to the last.
template <std::ranges::range Items, class F>
auto map_list(Items&& items, F f) {
  ListBuilder<std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<Items>>>> list;
  for (auto&& item : items) list.push_back(std::invoke(f, item));
  return list.finish();
}

// The list of `f(item, other)` for each item and the other in the same place; `others` is at least as long.
template <class T, class U, class F>
auto map_pairwise(List<T> items, List<U> others, F f) {
  ListBuilder<std::remove_cvref_t<std::invoke_result_t<F&, const T&, const U&>>> list;
  for (const T& item : items) {
    list.push_back(std::invoke(f, item, others.front()));
    others = others.tail();
  }
  return list.finish();
}

template <std::ranges::range Items>
auto to_list(Items&& items) {
  return map_list(items, std::identity{});
}

template <class T, class Predicate>
List<T> filter_list(List<T> items, Predicate keep) {
  ListBuilder<T> list;
  for (const T& item : items)
    if (keep(item)) list.push_back(item);
  return list.finish();
}

template <class T>
List<T> concat(List<T> front, List<T> back) {
  if (back.empty()) return front;
  ListBuilder<T> list;
  list.append(front);
  return list.finish(back);
}

template <class T>
List<T> reversed(List<T> items) {
  List<T> list;
  for (const T& item : items) list = list.prepended(item);
  return list;
}

template <class T>
List<T> repeated(const T& item, std::size_t count) {
  List<T> list;
  for (; count > 0; --count) list = list.prepended(item);
  return list;
}

}  // namespace vek

// The cells belong to the heap, so an iterator outlives the List value that it came from.
template <class T>
inline constexpr bool std::ranges::enable_borrowed_range<vek::List<T>> = true;
