// The values that type definitions imply: constructors, destructors, reconstructors and the coercions of unions.
#pragma once

#include "env/context.h"

namespace vek {

void define_type_def_values(Context& cx, TypeDef def);

// Resolved anew at each call.
List<TypeExpr> component_types(Context& cx, List<Component> components);

// mk_R, U_from_A and U_to_A
Ident make_mk_name(Ident record);
Ident make_from_name(Ident union_name, Ident choice);
Ident make_to_name(Ident union_name, Ident choice);

}  // namespace vek
