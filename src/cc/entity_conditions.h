// What must be shown of the counterpart of one type, value, variable or channel.
#pragma once

#include "cc/translation.h"
#include "env/context.h"

namespace vek {

// Each result is made of labelled parts, and has `no_val` for what the implementing class leaves as it was.
struct EntityConditions {
  Context& cx;
  Pos pos;  // of the implementation relation or the actual parameter
  const Counterparts& fit;

  ValueExpr operator()(TypeId implemented, TypeId counterpart);
  ValueExpr operator()(ValueId implemented, ValueId counterpart);
  ValueExpr operator()(VariableId implemented, VariableId counterpart);
  ValueExpr operator()(ChannelId implemented, ChannelId counterpart);

  // That an array keeps all its indices. This part has no label.
  ValueExpr indices(ObjectId implemented, ObjectId counterpart) const;

  // Entries declared together share their type, and so do their counterparts: each type is fitted, and each pair
  // compared, once.
  RewriteOfLastType fitted_type{};
  TestOfLastTypes same_fitted_type{};
  TestOfLastTypes included_in_fitted_type{};
};

}  // namespace vek
