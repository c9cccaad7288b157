// The paths through union types that a type entry keeps, up to the unions above it or down to the choices below.
#pragma once

#include <span>

#include "support/function_ref.h"
#include "support/heap.h"

namespace vek {

struct TypeEntry;

// Immutable and one pointer wide; lists share what follows a step. With `U = A | B, W = U | Z`, the paths down from W
// are [U, A], [U, B] and [Z]: a step to U before the paths of U, then a step to Z. So a union above another holds its
// paths in one cell, not one for each path.
class Coercions {
 public:
  Coercions() = default;

  // `head` before each path of `onward`; the path [head] alone when `onward` has none.
  static Coercions step(TypeEntry* head, Coercions onward);
  // The paths of `first`, then those of `second`.
  static Coercions joined(Coercions first, Coercions second);

  bool empty() const { return node_ == nullptr; }
  bool same_node(Coercions other) const { return node_ == other.node_; }

  // A step has a head and the paths after it; a join has none, and its two parts.
  inline bool is_step() const;
  inline TypeEntry* head() const;
  inline Coercions onward() const;
  inline Coercions first() const;
  inline Coercions second() const;

 private:
  struct Node;

  explicit Coercions(const Node* node) : node_(node) {}

  const Node* node_ = nullptr;
};

struct Coercions::Node {
  TypeEntry* head;   // null for a join
  Coercions onward;  // or a join's first part
  Coercions second;  // empty for a step
};

inline Coercions Coercions::step(TypeEntry* head, Coercions onward) {
  return Coercions(make<Node>(head, onward, Coercions{}));
}

inline Coercions Coercions::joined(Coercions first, Coercions second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return Coercions(make<Node>(nullptr, first, second));
}

bool Coercions::is_step() const { return node_->head != nullptr; }
TypeEntry* Coercions::head() const { return node_->head; }
Coercions Coercions::onward() const { return node_->onward; }
Coercions Coercions::first() const { return node_->onward; }
Coercions Coercions::second() const { return node_->second; }

// The paths of each list in order, joined as a balanced tree.
Coercions joined_in_order(std::span<const Coercions> lists);

// Whether a path passes through the entry.
bool passes_through(Coercions chains, TypeEntry* entry);

// Calls `visit` with each path in order, until it returns true; whether one did.
bool any_chain(Coercions chains, FunctionRef<bool(std::span<TypeEntry* const>)> visit);
bool any_chain_from_the_back(Coercions chains, FunctionRef<bool(std::span<TypeEntry* const>)> visit);

// Each step that no step holds, in order: together they hold every path, each the paths that begin with its head.
void for_each_step(Coercions chains, FunctionRef<void(Coercions)> visit);

// The first entry of each path in order: a step to U holds every path that begins with U, so a union's choices are
// found without going through all the paths below them. An entry may come more than once.
void for_each_first_entry(Coercions chains, FunctionRef<void(TypeEntry*)> visit);

// Each entry on the paths, once for each step to it.
void for_each_entry(Coercions chains, FunctionRef<void(TypeEntry*)> visit);

// Without their first path.
Coercions without_first_chain(Coercions chains);

}  // namespace vek
