// What value checking finds, kept while confidence conditions resolve an expression and type its parts again.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "types/name_lookup.h"
#include "values/results.h"

namespace vek {

// An expression where it was typed: in which class level, under how many local scopes.
struct TypedPlace {
  const void* expr;
  const void* level;
  std::size_t depth;

  bool operator==(const TypedPlace&) const = default;
};

struct TypedPlaceHash {
  std::size_t operator()(const TypedPlace& place) const;
};

// The resolution of an expression opens a local scope for each binder that checking opened one for, and defines the
// same typings there, so the alternatives of a part are those that checking found for it when it typed a larger
// part. Without them, an operand under n binders would be typed again at each of them:
//   card {x0 / 2 | x0 : Nat :- card {x1 / 2 | x1 : Nat :- ... true} > 0} > 0
struct KeptResults {
  std::unordered_map<TypedPlace, Results, TypedPlaceHash> found;
};

// Keeps what checking finds from here to the end of the block, unless an enclosing block does already.
class KeepResults {
 public:
  explicit KeepResults(Context& cx);

 private:
  std::optional<KeptResults> own_;
  std::optional<Override<KeptResults*>> keeping_;
};

// Where the resolution defines names otherwise than checking does (the precise types of `let` and of patterns, the
// resolved restrictions of subtypes, a `local` expression's new entries), what was kept does not hold: a block of its
// own keeps what it finds there.
class DifferentBindings : Override<KeptResults*> {
 public:
  explicit DifferentBindings(Context& cx) : Override(cx.conditions.kept_results, nullptr) {}
};

void keep_results(Context& cx, ValueExpr expr, const Results& results);

// The alternatives of the expression here: those kept, or else those that checking finds now.
Results kept_or_checked(Context& cx, ValueExpr expr);

// The sorts that the alternatives of the arguments take (`isolated_sorts_of`), as those of their tuple if there are
// several: where the first takes one at its start, as `c0` in `c0 + 1`, that one; or else those of the tuple's
// alternatives, where all are built and few, as `1 + c0` takes the sort of c0 at its second component.
IsolatedSorts kept_tuple_sorts(Context& cx, std::span<const ValueExpr> arguments);

}  // namespace vek
