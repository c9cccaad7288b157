// A persistent list that joins to the end of another one in place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <utility>

#include "ast/list.h"
#include "support/heap.h"

namespace vek {

// Immutable and one pointer wide, like `List`, but a list is a count of cells from its first, so that the cells after
// its last may be linked later without changing it. Joining a list to the end of one whose last cell has nothing after
// it yet thus links the two, and only the front is copied when it has: `(v0 + v1) + v2` reads the cells of `v0 + v1`
// and `v2` without copying either; a list whose last cell is on a heap around the current one is copied instead, since
// a link from it would outlive the cells that a scratch heap frees. A long list may carry an `Index` of what it holds,
// a cache that its owner keeps and that a longer list made from it may take over.
template <class T, class Index>
class JoinableList {
  struct Cell {
    T head;
    const Cell* next;
  };
  struct View {
    const Cell* first;
    Cell* last;
    std::size_t count;
    Index* index;
    Heap* heap;  // that holds `last`, and so lives as long as the view
  };

 public:
  using value_type = T;

  class iterator : public ForwardIteratorTypes<T> {
   public:
    iterator() = default;
    iterator(const Cell* cell, std::size_t left) : cell_(left ? cell : nullptr), left_(left) {}

    const T& operator*() const { return cell_->head; }
    const T* operator->() const { return &cell_->head; }
    iterator& operator++() {
      *this = iterator(cell_->next, left_ - 1);
      return *this;
    }
    iterator operator++(int) { return std::exchange(*this, iterator(cell_->next, left_ - 1)); }
    bool operator==(const iterator&) const = default;

   private:
    const Cell* cell_ = nullptr;
    std::size_t left_ = 0;
  };
  using const_iterator = iterator;

  JoinableList() = default;
  JoinableList(std::initializer_list<T> items) : JoinableList(of(items)) {}

  template <class Items>
  static JoinableList of(Items&& items) {
    Cell* first = nullptr;
    Cell* last = nullptr;
    std::size_t count = 0;
    for (const T& item : items) {
      Cell* cell = make<Cell>(item, nullptr);
      if (last)
        last->next = cell;
      else
        first = cell;
      last = cell;
      ++count;
    }
    return count ? JoinableList(make<View>(first, last, count, nullptr, &Heap::current())) : JoinableList();
  }

  bool empty() const { return view_ == nullptr; }
  std::size_t length() const { return view_ ? view_->count : 0; }
  const T& front() const { return view_->first->head; }

  iterator begin() const { return view_ ? iterator(view_->first, view_->count) : iterator(); }
  iterator end() const { return {}; }

  bool same_node(JoinableList other) const { return view_ == other.view_; }

  [[nodiscard]] JoinableList prepended(const T& head) const { return joined(of(std::views::single(head)), *this); }

  // The list without its first `count` items, sharing the rest.
  [[nodiscard]] JoinableList without_front(std::size_t count) const {
    if (count == 0) return *this;
    if (count >= length()) return {};
    const Cell* first = view_->first;
    for (std::size_t skipped = 0; skipped < count; ++skipped) first = first->next;
    return JoinableList(make<View>(first, view_->last, length() - count, nullptr, view_->heap));
  }

  // `front` then `back`, sharing `back`, and `front` too unless something was linked after it already.
  static JoinableList joined(JoinableList front, JoinableList back) {
    if (front.empty()) return back;
    if (back.empty()) return front;
    Cell* last = front.view_->last;
    const bool linked = last->next == back.view_->first;
    if (!linked && (last->next != nullptr || front.view_->heap != &Heap::current())) return joined(of(front), back);
    last->next = back.view_->first;
    return JoinableList(
        make<View>(front.view_->first, back.view_->last, front.length() + back.length(), nullptr, back.view_->heap));
  }

  // The index that the list carries, if any.
  Index* index() const { return view_ ? view_->index : nullptr; }
  // A heap that lives as long as the list, where an index that it keeps is made.
  Heap& heap() const { return *view_->heap; }
  // Gives the list its index, which whoever had it before gives up.
  void keep_index(Index* index) const { view_->index = index; }

 private:
  explicit JoinableList(View* view) : view_(view) {}

  View* view_ = nullptr;
};

// The items for which `keep` holds, in order: the list itself if that is all of them.
template <class T, class Index, class Predicate>
JoinableList<T, Index> filter_list(JoinableList<T, Index> items, Predicate keep) {
  const auto kept = JoinableList<T, Index>::of(items | std::views::filter(keep));
  return kept.length() == items.length() ? items : kept;
}

}  // namespace vek
