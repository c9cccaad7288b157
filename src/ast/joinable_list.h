// A persistent list that joins to the end of another one in place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <unordered_set>
#include <utility>

#include "ast/list.h"
#include "support/heap.h"

namespace vek {

// Immutable and one pointer wide, like `List`, but a list is a count of cells from its first, so that the cells after
// its last may be linked later without changing it. Joining a list to the end of one whose last cell has nothing after
// it yet thus links the two, and only the front is copied when it has: `(v0 + v1) + v2` reads the cells of `v0 + v1`
// and `v2` without copying either. A list may pass over some of its cells, its holes, so that a shorter list made from
// it shares all of them: what `v5` leaves of `v0 + ... + v9` is one hole. A hole is known by its place, the number of
// cells before it, since lists that share cells may hold a cell twice. A long list may carry an `Index` of what it
// holds, a cache that its owner keeps and that a longer list made from it may take over.
template <class T, class Index>
class JoinableList {
  struct Cell {
    T head;
    const Cell* next;
  };
  struct Hole {
    std::size_t place;
    const Hole* next;
  };
  struct View {
    const Cell* first;
    Cell* last;
    std::size_t count;  // of cells, holes too
    Index* index;
    const Hole* holes = nullptr;
    std::size_t hole_count = 0;
  };
  using Holes = std::shared_ptr<const std::unordered_set<std::size_t>>;

 public:
  using value_type = T;
  // Where an item stands: the number of cells before it, holes too.
  using Place = std::size_t;

  class iterator : public ForwardIteratorTypes<T> {
   public:
    iterator() = default;
    iterator(const Cell* cell, std::size_t left, Holes holes) : cell_(cell), left_(left), holes_(std::move(holes)) {
      skip_holes();
    }

    const T& operator*() const { return cell_->head; }
    const T* operator->() const { return &cell_->head; }
    iterator& operator++() {
      step();
      skip_holes();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return cell_ == other.cell_ && left_ == other.left_; }

    Place place() const { return place_; }

   private:
    void step() {
      cell_ = --left_ ? cell_->next : nullptr;
      ++place_;
    }
    void skip_holes() {
      while (left_ && holes_ && holes_->contains(place_)) step();
    }

    const Cell* cell_ = nullptr;
    std::size_t left_ = 0;
    Place place_ = 0;
    Holes holes_;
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
    return count ? JoinableList(make<View>(first, last, count, nullptr)) : JoinableList();
  }

  bool empty() const { return view_ == nullptr; }
  std::size_t length() const { return view_ ? view_->count - view_->hole_count : 0; }
  // The cells that the list reads, its holes too.
  std::size_t cell_count() const { return view_ ? view_->count : 0; }
  bool has_holes() const { return view_ && view_->hole_count; }
  const T& front() const { return *begin(); }

  iterator begin() const { return view_ ? iterator(view_->first, view_->count, holes()) : iterator(); }
  iterator end() const { return {}; }

  bool same_node(JoinableList other) const { return view_ == other.view_; }
  // Whether the two lists begin with one cell, and so read the same cells as far as the shorter goes.
  bool shares_front(JoinableList other) const { return view_ && other.view_ && view_->first == other.view_->first; }

  [[nodiscard]] JoinableList prepended(const T& head) const { return joined(of(std::views::single(head)), *this); }

  // The list without the items at `places`, each the place of an item of it, as holes in its cells.
  [[nodiscard]] JoinableList without(std::span<const Place> places) const {
    if (places.size() >= length()) return {};
    const Hole* holes = view_->holes;
    for (const Place place : places) holes = make<Hole>(place, holes);
    return JoinableList(
        make<View>(view_->first, view_->last, view_->count, nullptr, holes, view_->hole_count + places.size()));
  }

  // `front` then `back`, sharing `back`, and `front` too unless something was linked after it already. A `back` with
  // holes is copied, so that the places of the holes of the whole are those of `front`.
  static JoinableList joined(JoinableList front, JoinableList back) {
    if (front.empty()) return back;
    if (back.empty()) return front;
    if (back.has_holes()) return joined(front, of(back));
    Cell* last = front.view_->last;
    if (last->next != nullptr && last->next != back.view_->first) return joined(of(front), back);
    last->next = back.view_->first;
    const View& whole = *front.view_;
    return JoinableList(make<View>(whole.first, back.view_->last, whole.count + back.view_->count, nullptr, whole.holes,
                                   whole.hole_count));
  }

  // The index that the list carries, if any.
  Index* index() const { return view_ ? view_->index : nullptr; }
  // Gives the list its index, which whoever had it before gives up.
  void keep_index(Index* index) const { view_->index = index; }

 private:
  explicit JoinableList(View* view) : view_(view) {}

  Holes holes() const {
    if (!view_->hole_count) return nullptr;
    auto places = std::make_shared<std::unordered_set<std::size_t>>();
    for (const Hole* hole = view_->holes; hole; hole = hole->next) places->insert(hole->place);
    return places;
  }

  View* view_ = nullptr;
};

// The items for which `keep` holds, in order: the list itself if that is all of them.
template <class T, class Index, class Predicate>
JoinableList<T, Index> filter_list(JoinableList<T, Index> items, Predicate keep) {
  const auto kept = JoinableList<T, Index>::of(items | std::views::filter(keep));
  return kept.length() == items.length() ? items : kept;
}

}  // namespace vek
