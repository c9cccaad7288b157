// Terms inside error messages, each written as one line of VEK:
//   cx.error(pos) << "Type " << type << " of " << name;
// Pass a term, not one of its constructors: `TypeExpr(type_expr::int_{})`.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "ast/ast.h"

namespace vek {

// ---- Names

std::ostream& operator<<(std::ostream& out, Op op);
std::ostream& operator<<(std::ostream& out, IdOrOp id);
std::ostream& operator<<(std::ostream& out, Name name);
std::ostream& operator<<(std::ostream& out, ObjectExpr object);
std::ostream& operator<<(std::ostream& out, DefinedItem item);
std::ostream& operator<<(std::ostream& out, const RenamePair& pair);
std::ostream& operator<<(std::ostream& out, Binding binding);
std::ostream& operator<<(std::ostream& out, Typing typing);

// "x, (y, z)"
std::string print_bindings(List<Binding> bindings);

// "O.", or nothing.
std::string print_opt_qualification(OptQualification qualification);

// "A.B.", without the anonymous objects that stand for the two sides of an implementation relation.
std::string print_object_path(ObjectChain objects);

// The innermost object of a chain that is not empty.
ObjectExpr obj_occ_of_last(Pos pos, ObjectChain objects);

// ---- Types

// An abbreviation is followed by its expansion: "T (i.e. Int-set)".
std::ostream& operator<<(std::ostream& out, TypeExpr type);
std::ostream& operator<<(std::ostream& out, Access access);
std::ostream& operator<<(std::ostream& out, ResolvedAccess access);

// "read x write y Bool"
std::ostream& operator<<(std::ostream& out, const Result& result);

// Alternatives, one to a line, with " or" at the end of each line but the last. Of a longer list, the first 64 are
// written, then a line of how many more there are: "65472 more alternatives". `beyond` is that number when the
// caller gives only the first of them, as for a tuple of many typings, which can have more than fit in a word.
constexpr std::size_t most_listed_alternatives = 64;

template <class Item>
struct ListedOr {
  std::span<const Item> items;
  std::string beyond{};
  bool as_products = false;  // results that are all products, each as "Int and Bool"
};
std::ostream& operator<<(std::ostream& out, const ListedOr<Result>& listed);
std::ostream& operator<<(std::ostream& out, const ListedOr<TypeExpr>& listed);
std::ostream& operator<<(std::ostream& out, const ListedOr<ValueId>& listed);  // their types

inline ListedOr<Result> print_results_or(std::span<const Result> results, std::string beyond = {}) {
  return {results, std::move(beyond)};
}
inline ListedOr<TypeExpr> print_types_or(std::span<const TypeExpr> types) { return {types}; }
inline ListedOr<ValueId> print_entry_types_or(std::span<const ValueId> entries) { return {entries}; }
inline ListedOr<Result> print_products_or(std::span<const Result> results, std::string beyond = {}) {
  return {results, std::move(beyond), true};
}

// ---- Values

std::ostream& operator<<(std::ostream& out, ValueExpr value);
std::ostream& operator<<(std::ostream& out, ValueLiteral literal);
std::ostream& operator<<(std::ostream& out, Pattern pattern);
std::ostream& operator<<(std::ostream& out, const SetLimitation& limitation);

// These begin with a blank: " :- p", " pre p", " as x post p".
std::ostream& operator<<(std::ostream& out, const Restriction& restriction);
std::ostream& operator<<(std::ostream& out, const PreCondition& pre);
std::ostream& operator<<(std::ostream& out, const PostCondition& post);

// ---- Classes

std::ostream& operator<<(std::ostream& out, Class class_expr);
std::ostream& operator<<(std::ostream& out, Decl decl);

}  // namespace vek
