// The lists that the parser reads: declarations, the items of a set or list, the modules of a context and every other
// list of the grammar. Their rules recurse to the left, so that a list holds one entry of the parser's stack however
// long it grows; the stack bounds only nesting.
#pragma once

#include "ast/list.h"

namespace vek {

// A list built from its front, in place. Its phrase is the only reader while it grows, and the rule around it takes it
// whole, by the conversion to `List`; the conversions are implicit so that the rules read `$$ = {$1}` and pass `$2`
// where a term wants a list.
template <class T>
class Sequence {
 public:
  Sequence() = default;
  Sequence(const T& first) { items_.push_back(first); }

  bool holds_one() const { return items_.so_far().is_singleton(); }

  // The cells are shared: this sequence is spent.
  [[nodiscard]] Sequence longer(const T& item) const {
    Sequence result = *this;
    result.items_.push_back(item);
    return result;
  }

  operator List<T>() const { return items_.so_far(); }

 private:
  ListBuilder<T> items_;
};

}  // namespace vek
