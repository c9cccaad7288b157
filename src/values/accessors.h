// The definitions of destructors and reconstructors, from which confidence conditions take their preconditions.
#pragma once

#include <optional>

#include "env/context.h"

namespace vek {

// A constructor, as its destructors and reconstructors see it. Only confidence conditions read their definitions,
// and there are none without a constructor. What the definitions have in common is built once and shared, so that
// the accessors of a record of many fields take space in proportion to the fields.
struct Construction {
  Construction(const Context& cx, ValueId constructor, Pos pos, List<TypeExpr> types, FunctionArrow arrow,
               ValueId other_constant = nullptr);

  ValueId constructor;
  bool with_definitions;             // whether the accessors are given their definitions
  List<ValueId> components;          // x1_, x2_, ..., if they are
  FunctionArrow arrow;               // partial if the type has other variants
  ValueId other_constant = nullptr;  // the only other variant, if that is a constant

  // x1_, x2_, ... as the patterns of c(x1_, x2_) and as its arguments, once the first definition is written out: most
  // records have none of theirs asked for.
  struct Parts {
    List<Pattern> patterns;
    List<ValueExpr> occurrences;
  };
  mutable std::optional<Parts> parts{};
};

// A destructor or reconstructor, whose definition is written out when it is first asked for: a record of many fields
// rarely has each of its reconstructors applied, and each definition is as long as the record.
struct Accessor {
  const Construction* construction;
  ValueId component;
  bool reconstructs;
};

// The definition of a value, the implied one of an accessor included:
//   d(x_) is let c(x1_, x2_) = x_ in x2_ end pre exists y_ : P :- x_ = c(y_)
//   r(z_, x_) is let c(x1_, x2_) = x_ in c(x1_, z_) end, with the same precondition.
const ValueDefinition& definition_of(const Context& cx, ValueId value);

}  // namespace vek
