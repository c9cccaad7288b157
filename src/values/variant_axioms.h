// The axioms that a variant, record or union type implies.
#pragma once

#include "env/context.h"

namespace vek {

// What it takes to write out such an axiom. Its text is quadratic in the variants and only implementation conditions
// read it, so the checker keeps just this.
struct VariantAxiom {
  enum class Kind : std::uint8_t { disjointness, induction };

  Kind kind;
  Pos pos;  // of the type definition
  TypeId type;
  List<Variant> variants;  // of a record, the one mk_T; of a union, one U_from_A(U_to_A : A) for each choice

  // Where the names in the variants are to be resolved.
  Scope scope;
  Declarations<ObjectId> param_env;
};

// Adds the entries of the definition's axioms, if it has any, to the current part.
void make_variant_axioms(Context& cx, TypeDef def);

}  // namespace vek
