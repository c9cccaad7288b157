// A checked type seen as a function, map, product, list or set.
#pragma once

#include <cstddef>

#include "env/context.h"

namespace vek {

// Each looks through brackets, subtypes and abbreviations. The result is `none` if the type has not the shape, and
// `any` for a type name that was reported as not defined; `any` and type variables have every shape.
TypeExpr as_function_type(Context& cx, TypeExpr type);
TypeExpr as_map_type(Context& cx, TypeExpr type);
TypeExpr as_product_type(Context& cx, TypeExpr type, std::size_t length);
TypeExpr as_list_type(Context& cx, TypeExpr type);
TypeExpr as_set_type(Context& cx, TypeExpr type);

List<TypeExpr> any_list(std::size_t length);

}  // namespace vek
