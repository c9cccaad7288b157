// Whether one object offers all that the class of another shows, under the same names and with compatible types.
#pragma once

#include "env/object_lookup.h"

namespace vek {

// Holds each actual parameter of the instantiation at the current part against its formal, from the last to the first.
void check_param_fits(Context& cx, const class_::instantiation& use);

// An object expression that has been found.
struct ObjectOperand {
  ObjectId id;
  std::optional<TypeExpr> index_type;  // `object_param_type` of the expression
};

// |- implementing [= implemented
void check_object_implements(Context& cx, Pos pos, const ObjectOperand& implementing, const ObjectOperand& implemented);

}  // namespace vek
