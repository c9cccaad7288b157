// The predefined operators: one value entry for each operator and operand typing.
#pragma once

#include <array>
#include <cstddef>

#include "ast/ast.h"

namespace vek {

// The entries are in no class environment. Those with a precondition have an `expl_fun` definition without a body,
// whose parameters are x, or x and y in a group each.
class PredefinedOps {
 public:
  explicit PredefinedOps(bool time_enabled);

  // The meanings of the operator, in the order in which messages list them: integers, reals, sets, functions, maps;
  // infix before prefix.
  List<ValueId> builtin_op_ids(Op op) const { return entries_[static_cast<std::size_t>(op)]; }

  // One of those meanings, counted from 0.
  ValueId builtin_op_id(Op op, int meaning = 0) const { return *std::next(builtin_op_ids(op).begin(), meaning); }

  ValueExpr make_dom_expr(Pos pos, ValueExpr map) const;
  ValueExpr make_rng_expr(Pos pos, ValueExpr map) const;

 private:
  std::array<List<ValueId>, op_count> entries_{};
};

}  // namespace vek
