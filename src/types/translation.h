// Types of a formal parameter's class, put in the terms of the actual parameter.
#pragma once

#include <optional>
#include <unordered_map>

#include "env/context.h"

namespace vek {

// With `S(X : class type T value x : T end)` and `S(O)`, the x of O must have the type O.T. The same goes for
// variables, channels and embedded objects, and for what the class takes from the other formal parameters.
class Translation {
 public:
  // `own` is the parameter being checked, and one of `fits`.
  Translation(Context& cx, const ParamFit& own, ParamFits fits) : cx_(cx), own_(own), fits_(fits) {}

  // Abbreviations are expanded. What the formal hides or the actual lacks becomes `any`.
  TypeExpr instantiate_type_expr(TypeExpr type);

 private:
  TypeExpr instantiate(TypeExpr type);
  TypeExpr instantiate_type_name(TypeExpr type);
  ResolvedAccess instantiate_access(ResolvedAccess access) const;
  template <class Resolved>
  ResolvedAccess instantiate_named_access(const Resolved& access) const;
  OptQualification instantiate_qualification(OptQualification qualifier) const;
  ObjectExpr instantiate_object_expr(ObjectExpr object) const;

  template <class Id>
  const ParamFit* parameter_with(Id entry) const;

  Context& cx_;
  const ParamFit& own_;
  ParamFits fits_;
  std::unordered_map<TypeId, TypeExpr> expansions_;
  RewriteOfLastType last_instantiated_;
};

}  // namespace vek
