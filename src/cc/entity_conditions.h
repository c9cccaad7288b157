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

  ValueExpr operator()(TypeId implemented, TypeId counterpart) const;
  ValueExpr operator()(ValueId implemented, ValueId counterpart) const;
  ValueExpr operator()(VariableId implemented, VariableId counterpart) const;
  ValueExpr operator()(ChannelId implemented, ChannelId counterpart) const;

  // That an array keeps all its indices. This part has no label.
  ValueExpr indices(ObjectId implemented, ObjectId counterpart) const;
};

}  // namespace vek
