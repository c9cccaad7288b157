// Names, object expressions, bindings and typings.
#pragma once

#include <optional>

#include "ast/list.h"
#include "ast/operators.h"
#include "ast/term_types.h"
#include "support/position.h"

namespace vek {

// The object before the dot of a name, if there is one.
using OptQualification = std::optional<ObjectExpr>;

// clang-format off
namespace name {
struct name      { Pos pos; IdOrOp id; };                     // x    (+)
struct qual_name { Pos pos; ObjectExpr object; IdOrOp id; };  // O.x  O.(+)
}  // namespace name

namespace defined_item {
struct def_name { Pos pos; IdOrOp id; };                 // x
struct disamb   { Pos pos; IdOrOp id; TypeExpr type; };  // x : T
}  // namespace defined_item

struct RenamePair { DefinedItem new_item; DefinedItem old_item; };  // y for x

namespace object_expr {
struct obj_name  { Name name; };                                      // O
struct obj_appl  { ObjectExpr object; List<ValueExpr> indices; };     // O[i]
struct obj_array { List<Typing> typings; ObjectExpr object; };        // [| i : T :- O |]
struct obj_fit   { ObjectExpr object; List<RenamePair> renamings; };  // O{y for x}
// Made by checking: a name resolved to its entry.
struct obj_occ   { Pos pos; ObjectId id; };
struct qual_occ  { Pos pos; ObjectExpr object; ObjectId id; };
}  // namespace object_expr

namespace binding {
struct single  { Pos pos; IdOrOp id; };               // x
struct product { Pos pos; List<Binding> bindings; };  // (x, y)
}  // namespace binding

namespace typing {
struct single   { Pos pos; Binding binding; TypeExpr type; };         // x : T
struct multiple { Pos pos; List<Binding> bindings; TypeExpr type; };  // x, y : T
}  // namespace typing

struct Restriction { Pos pos; ValueExpr condition; };  // :- p
using OptRestriction = std::optional<Restriction>;

struct SetLimitation { Pos pos; List<Typing> typings; OptRestriction restriction; };  // x : T :- p
// clang-format on

Pos name_pos(Name name);

// The last component: the x of O.x. Defined here, since every lookup asks these of its name.
inline IdOrOp name_id(Name name) {
  return name.match([](const auto& n) { return n.id; });
}

inline OptQualification name_qualifier(Name name) {
  if (const auto* qualified = name.as<name::qual_name>()) return qualified->object;
  return std::nullopt;
}

Pos item_pos(DefinedItem item);
IdOrOp item_id(DefinedItem item);

Pos typing_pos(Typing typing);

// The x of `x : T`, if the typing binds one name.
const binding::single* single_binding(Typing typing);

// Calls `visit` on each name of the binding, from left to right: x, y and z of `((x, y), z)`.
template <class Visit>
void for_each_bound_name(Binding binding, const Visit& visit) {
  binding.match([&](const binding::single& name) { visit(name); },
                [&](const binding::product& product) {
                  for (Binding inner : product.bindings) for_each_bound_name(inner, visit);
                });
}

// The type after the colon.
TypeExpr written_type(Typing typing);

// The one typing that a non-empty list stands for: `i : Int, j, k : Nat` gives `(i, (j, k)) : Int >< (Nat >< Nat)`.
typing::single merge_typings(List<Typing> typings);

// What an index, an array expression or a fitting is applied to: the O of O[i], [| i : T :- O |] and O{y for x}.
std::optional<ObjectExpr> wrapped_object(ObjectExpr object);

// The same index, array expression or fitting around another object.
ObjectExpr rewrapped(ObjectExpr wrapper, ObjectExpr object);

// The name or occurrence inside all indices, array expressions and fittings.
ObjectExpr core_object(ObjectExpr object);

Pos object_expr_pos(ObjectExpr object);

// The entry of an object expression that has been resolved.
ObjectId object_expr_id(ObjectExpr object);

}  // namespace vek
