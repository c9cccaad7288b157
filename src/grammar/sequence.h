// The lists that the parser reads: declarations, the items of a set or list, the modules of a context and every other
// list of the grammar. Their rules recurse to the left, so that a list holds one entry of the parser's stack however
// long it grows; the stack bounds only nesting.
#pragma once

#include "ast/list.h"

namespace vek {

// A list built from its front, in place, in one word. Its phrase is the only reader while it grows, and the rule around
// it takes it whole, once, by the conversion to `List`, which closes it; the conversions are implicit so that the rules
// read `$$ = {$1}` and pass `$2` where a term wants a list. An item larger than a word is a sequence of one from the
// start, so that its phrase's value is one word and the cell that holds it is the list's.
template <class T>
class Sequence {
 public:
  Sequence() = default;
  Sequence(const T& first) : items_(first) {}

  bool holds_one() const { return items_.holds_one(); }

  // The items of both: they are spent.
  [[nodiscard]] Sequence joined(Sequence more) const { return Sequence(items_.joined(more.items_)); }
  [[nodiscard]] Sequence longer(const T& item) const { return joined(Sequence(item)); }

  operator List<T>() const { return items_.closed(); }

  // The item of a sequence of one, which is spent.
  T only() const { return List<T>(*this).front(); }

 private:
  explicit Sequence(ListRing<T> items) : items_(items) {}

  ListRing<T> items_;
};

}  // namespace vek
