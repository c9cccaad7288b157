// Whether two checked types are compatible, and what they combine to. Nothing here reports an error.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "env/context.h"

namespace vek {

// The coercions that one side of a relation may undergo: up to a union that it is a choice of, or down to a choice.
enum class Direction : std::uint8_t { nil, up, down };

// The type without outer brackets and subtypes, and Text as Char-list. No relation sees the difference. Inline, since a
// relation asks it of both sides of every pair.
inline TypeExpr essential_type(TypeExpr type) {
  type = strip_brackets_and_subtypes(type);
  return type.is<type_expr::text>() ? type_expr::fin_list{type_expr::char_{}} : type;
}

bool types_overlap(Context& cx, TypeExpr first, Direction direction, TypeExpr second);

// Whether two types cannot relate, found without a relation: `R_1 -> Int` and `R_2 -> Int`, as two overloaded record
// fields have them, and `Int >< Nat` with `Real >< Real` or with `Int`, as the meanings of `+` take them. A function
// is told apart by its parameter and a product by its first component, the first pair that a relation compares; a
// product from every basic type; two basic types unless they are one type or numbers of one kind; and two sorts only if
// neither abbreviates nor, where coercions apply, coerces: the choices of one union, as its check that they are
// distinguishable compares them, coerce to nothing.
bool plainly_apart(TypeExpr a, TypeExpr b, bool coercions_apply = true);

// What tells overloads apart most often, and costs next to nothing to compare: a sort that relates to nothing but
// itself (no union above or below it), as the type or as the parameter type of a function; null for anything else.
// Two functions whose isolated parameter sorts differ never overlap, and an argument of one isolated sort never fits
// a parameter of another.
TypeId isolated_parameter_sort(TypeExpr type);
// The sort that a type takes (`sort_at`), if it relates to nothing but itself: an argument of that type fits no
// parameter whose type takes another sort; with the next sort only if that relates to nothing but itself too.
SortAt isolated_sort_at(TypeExpr type);

// What a type may overlap where no coercion applies, as far as its outermost constructor and its abbreviations tell:
// a sort only itself, `Nat` only `Int` and `Nat`, a set only a set, a product only one of as many components. Types of
// different classes never overlap; a type of none, such as `any` or a type variable, may overlap any type.
struct OverlapClass {
  enum class Shape : std::uint8_t { sort, unit, bool_, integer, real, char_, set, list, map, function, product, none };
  Shape shape;
  TypeId sort = nullptr;
  std::size_t components = 0;
  auto operator<=>(const OverlapClass&) const = default;
};
std::optional<OverlapClass> overlap_class(TypeExpr type);

// The least upper bound, or `none`.
TypeExpr combine_types(Context& cx, TypeExpr first, TypeExpr second);

// The type seen as `shape`, a type made of `any`: through brackets, subtypes and abbreviations. `none` if it has not
// that shape.
TypeExpr relate_to_shape(Context& cx, TypeExpr type, TypeExpr shape);

struct ArgumentMatch {
  Result result;  // for the first argument that fits, with its accesses and type variables filled in
  std::vector<TypeExpr> ambiguous{};  // empty, unless several fit: then the types of the later ones, and last the first
};

// Applies a function from `parameter` to `result` to the alternatives of an argument; nothing if none fits.
std::optional<ArgumentMatch> match_argument_alternatives(Context& cx, TypeExpr parameter,
                                                         std::span<const Result> arguments, const Result& result);

// Of the tuples made of one alternative of each component, those that fit `parameter` as a product of them would, in
// the order of the cross product (the first component's alternatives outermost), as the indices of their
// alternatives, and at most `limit` of them. A tuple whose first components fail is abandoned there, so that
// `f(x, x, ..., x)` with `x` of three types does not relate all 3^20 products to find the one that fits.
std::vector<std::vector<std::size_t>> fitting_argument_tuples(Context& cx, TypeExpr parameter,
                                                              std::span<const std::span<const Result>> components,
                                                              std::size_t limit);

}  // namespace vek
