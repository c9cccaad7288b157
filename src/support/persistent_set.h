// A set of pointers that is never changed: adding to it makes a new one that shares all but a few cells with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "support/function_ref.h"
#include "support/heap.h"

namespace vek {

// A tree searched by address and kept balanced by a priority drawn from the address (a treap), so that adding or
// taking out an item makes about log n cells, and two sets are joined by adding the items of the smaller one.
template <class T>
class PersistentSet {
 public:
  PersistentSet() = default;

  std::size_t size() const { return root_ ? root_->size : 0; }

  bool contains(T* item) const {
    for (const Node* node = root_; node; node = before(item, node->item) ? node->left : node->right)
      if (node->item == item) return true;
    return false;
  }

  [[nodiscard]] PersistentSet with(T* item) const {
    return contains(item) ? *this : PersistentSet(inserted(root_, item, priority_of(item)));
  }

  [[nodiscard]] PersistentSet without(T* item) const {
    return contains(item) ? PersistentSet(removed(root_, item)) : *this;
  }

  // The items that `other` does not have, found by going through the smaller of the two.
  [[nodiscard]] PersistentSet without_those_of(const PersistentSet& other) const {
    PersistentSet kept = *this;
    if (other.size() < size())
      other.for_each([&](T* item) { kept = kept.without(item); });
    else
      for_each([&](T* item) {
        if (other.contains(item)) kept = kept.without(item);
      });
    return kept;
  }

  [[nodiscard]] PersistentSet joined(const PersistentSet& other) const {
    const bool smaller = size() < other.size();
    PersistentSet joined = smaller ? other : *this;
    (smaller ? *this : other).for_each([&](T* item) { joined = joined.with(item); });
    return joined;
  }

  // Whether the sets have an item in common, found by looking up the items of the smaller one in the other.
  bool meets(const PersistentSet& other) const {
    const PersistentSet& smaller = size() < other.size() ? *this : other;
    const PersistentSet& larger = size() < other.size() ? other : *this;
    return smaller.any_of([&](T* item) { return larger.contains(item); });
  }

  bool any_of(FunctionRef<bool(T*)> test) const { return any_below(root_, test); }
  void for_each(FunctionRef<void(T*)> visit) const {
    any_of([&](T* item) {
      visit(item);
      return false;
    });
  }

 private:
  struct Node {
    T* item;
    std::uint64_t priority;
    std::size_t size;
    const Node* left;
    const Node* right;
  };

  explicit PersistentSet(const Node* root) : root_(root) {}

  static bool before(T* a, T* b) { return std::less<T*>{}(a, b); }
  static std::size_t size_of(const Node* node) { return node ? node->size : 0; }

  static std::uint64_t priority_of(T* item) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item));
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;  // a mix of the address's bits, so that order is not priority
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31);
  }

  static const Node* node(T* item, std::uint64_t priority, const Node* left, const Node* right) {
    return make<Node>(item, priority, 1 + size_of(left) + size_of(right), left, right);
  }

  // The item is not in the tree. A child whose priority has come to exceed its parent's is turned above it.
  static const Node* inserted(const Node* tree, T* item, std::uint64_t priority) {
    if (!tree) return node(item, priority, nullptr, nullptr);
    if (before(item, tree->item)) {
      const Node* left = inserted(tree->left, item, priority);
      if (left->priority <= tree->priority) return node(tree->item, tree->priority, left, tree->right);
      return node(left->item, left->priority, left->left, node(tree->item, tree->priority, left->right, tree->right));
    }
    const Node* right = inserted(tree->right, item, priority);
    if (right->priority <= tree->priority) return node(tree->item, tree->priority, tree->left, right);
    return node(right->item, right->priority, node(tree->item, tree->priority, tree->left, right->left), right->right);
  }

  // The item is in the tree. Its place goes to the one of its two below whose priority is higher.
  static const Node* removed(const Node* tree, T* item) {
    if (tree->item == item) return merged(tree->left, tree->right);
    if (before(item, tree->item)) return node(tree->item, tree->priority, removed(tree->left, item), tree->right);
    return node(tree->item, tree->priority, tree->left, removed(tree->right, item));
  }

  // Every item of `left` is before every item of `right`.
  static const Node* merged(const Node* left, const Node* right) {
    if (!left || !right) return left ? left : right;
    if (left->priority >= right->priority)
      return node(left->item, left->priority, left->left, merged(left->right, right));
    return node(right->item, right->priority, merged(left, right->left), right->right);
  }

  static bool any_below(const Node* tree, FunctionRef<bool(T*)> test) {
    return tree && (test(tree->item) || any_below(tree->left, test) || any_below(tree->right, test));
  }

  const Node* root_ = nullptr;
};

}  // namespace vek
