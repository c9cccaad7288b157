/*
 * Views a type as a function, map, product, list or set: one that already has the form comes back
 * untouched, and others are related to a shape made of `any`.
 */
#include "types/shapes.h"

#include "types/relation.h"

namespace vek {

using namespace type_expr;

TypeExpr as_function_type(Context& cx, TypeExpr type) {
  // `total` yields to the other arrow when the two are combined, so the type keeps its own.
  return type.is<fun>() ? type : relate_to_shape(cx, type, fun{any{}, FunctionArrow::total, {any{}}});
}

TypeExpr as_map_type(Context& cx, TypeExpr type) {
  return map_parts(type) ? type : relate_to_shape(cx, type, fin_map{any{}, any{}});
}

TypeExpr as_product_type(Context& cx, TypeExpr type, std::size_t length) {
  // A product of three asked for as two fails here and relates to `none`.
  if (const auto* own = type.as<product>(); own && own->components.length() == length) return type;
  return relate_to_shape(cx, type, product{any_list(length)});
}

TypeExpr as_list_type(Context& cx, TypeExpr type) {
  return list_element(type) ? type : relate_to_shape(cx, type, fin_list{any{}});
}

TypeExpr as_set_type(Context& cx, TypeExpr type) {
  return set_element(type) ? type : relate_to_shape(cx, type, fin_set{any{}});
}

List<TypeExpr> any_list(std::size_t length) { return repeated<TypeExpr>(any{}, length); }

}  // namespace vek
