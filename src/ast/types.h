// Type expressions and accesses, as written and as checked.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "ast/joinable_list.h"
#include "ast/names.h"
#include "support/function_ref.h"

namespace vek {

enum class FunctionArrow : std::uint8_t { partial, total };  // -~->  ->

// Reads and writes are of variables, ins and outs of channels.
enum class AccessMode : std::uint8_t { read, write, in, out };
inline constexpr std::array access_modes{AccessMode::read, AccessMode::write, AccessMode::in, AccessMode::out};

// clang-format off
namespace access {
struct named_access        { Pos pos; Name name; };                                // v
struct enumerated_access   { Pos pos; List<Access> accesses; };                    // {v, w}
struct completed_access    { Pos pos; OptQualification qualification; };           // any  O.any
struct comprehended_access { Pos pos; Access access; SetLimitation limitation; };  // {O[i].v | i : T}
}  // namespace access

struct AccessDesc { AccessMode mode; List<Access> accesses; };   // read v, w
struct ResultDesc { List<AccessDesc> accesses; TypeExpr type; };  // read v write w T

namespace resolved_access {
struct free     {};                     // in an expected result: every access is allowed
struct any      {};                     // every variable or channel of the current scope
struct qualany  { ObjectExpr object; }; // every variable or channel of the object
struct variable { VariableId id; OptQualification qualification; };
struct channel  { ChannelId id; OptQualification qualification; };
}  // namespace resolved_access
// clang-format on

// What the access algebra knows of a long list of accesses, to find what it holds without walking it.
struct AccessIndex;
using Accesses = JoinableList<ResolvedAccess, AccessIndex>;

// What an expression does, or may do, besides giving a value.
struct Effects {
  Accesses reads{};
  Accesses writes{};
  Accesses ins{};
  Accesses outs{};

  Accesses& operator[](AccessMode mode) { return this->*member(mode); }
  Accesses operator[](AccessMode mode) const { return this->*member(mode); }

  bool readonly() const { return writes.empty() && ins.empty() && outs.empty(); }
  bool pure() const { return reads.empty() && readonly(); }

 private:
  static Accesses Effects::* member(AccessMode mode) {
    static constexpr std::array members{&Effects::reads, &Effects::writes, &Effects::ins, &Effects::outs};
    return members[static_cast<std::size_t>(mode)];
  }
};

// One way to type an expression; also the result side of a checked function type.
struct Result {
  TypeExpr type;
  Effects effects{};
};

// clang-format off
namespace type_expr {
struct unit {};
struct bool_ {};
struct int_ {};
struct nat {};
struct real {};
struct text {};
struct char_ {};
struct time {};                                                                   // only under -t
struct named_type { Name name; };                                                 // T  O.T
struct product    { List<TypeExpr> components; };                                 // A >< B
struct fin_set    { TypeExpr element; };                                          // T-set
struct infin_set  { TypeExpr element; };                                          // T-infset
struct fin_list   { TypeExpr element; };                                          // T-list
struct infin_list { TypeExpr element; };                                          // T-inflist
struct fin_map    { TypeExpr domain; TypeExpr range; };                           // D -m-> R
struct infin_map  { TypeExpr domain; TypeExpr range; };                           // D -~m-> R
struct function   { TypeExpr parameter; FunctionArrow arrow; ResultDesc result; };  // P -> read v R
struct subtype    { Typing typing; OptRestriction restriction; };                 // {| x : T :- p |}, a single typing
struct bracket    { TypeExpr type; };                                             // (T)

// Made by checking.
struct defined { TypeId id; OptQualification qualification{}; };              // a resolved `named_type`
struct fun     { TypeExpr parameter; FunctionArrow arrow; Result result; };   // a resolved `function`
struct any     {};                // not known, as after an error or for the elements of {}: fits every type
struct none    {};                // what two incompatible types combine to
struct poly    { int number; };   // a type variable
}  // namespace type_expr
// clang-format on

struct MapParts {
  TypeExpr domain;
  TypeExpr range;
};

// The parts of a collection type, finite or not. These do not look through brackets or abbreviations. They and the
// stripping below are defined here, where every relation of two types can inline them: it asks them of each pair. An
// element is returned as a pointer into the type's node, null for another type: an optional term, copied in two
// stores and read back as one, costs the relation more than the rest of its test.
inline const TypeExpr* set_element(TypeExpr type) {
  if (const auto* set = type.as<type_expr::fin_set>()) return &set->element;
  if (const auto* set = type.as<type_expr::infin_set>()) return &set->element;
  return nullptr;
}

inline const TypeExpr* list_element(TypeExpr type) {
  if (const auto* list = type.as<type_expr::fin_list>()) return &list->element;
  if (const auto* list = type.as<type_expr::infin_list>()) return &list->element;
  return nullptr;
}

inline std::optional<MapParts> map_parts(TypeExpr type) {
  if (const auto* map = type.as<type_expr::fin_map>()) return MapParts{map->domain, map->range};
  if (const auto* map = type.as<type_expr::infin_map>()) return MapParts{map->domain, map->range};
  return std::nullopt;
}

// The type inside all outer brackets and subtypes.
inline TypeExpr strip_brackets_and_subtypes(TypeExpr type) {
  while (type.is<type_expr::bracket, type_expr::subtype>())
    type = type.is<type_expr::bracket>() ? type.get<type_expr::bracket>().type
                                         : written_type(type.get<type_expr::subtype>().typing);
  return type;
}

// The type with `f` applied, from left to right, to the types that it is directly made of. Accesses, restrictions and
// qualifiers are not entered. If `f` changes nothing, the result is the same node.
TypeExpr map_component_types(TypeExpr type, FunctionRef<TypeExpr(TypeExpr)> f);

// Calls `f` on the same types, in the same order.
void for_each_component_type(TypeExpr type, FunctionRef<void(TypeExpr)> f);

// The effects with `f` applied to each access. Lists in which it changes nothing are shared.
Effects map_accesses(const Effects& effects, FunctionRef<ResolvedAccess(ResolvedAccess)> f);

// The type as it looks from outside the object: each access `any` in it becomes an access to anything of the object.
TypeExpr instantiate_type_for_object(ObjectId object, TypeExpr type);

// A rewrite of types that keeps its last type and what it made of it. The names of one declaration share its type,
// so rewriting the types of entries in the order of declaration through it does the work once for each declaration:
// `variable v1, ..., vn : T` rewrites T once, not n times.
class RewriteOfLastType {
 public:
  TypeExpr operator()(TypeExpr type, FunctionRef<TypeExpr(TypeExpr)> rewrite) {
    if (!last_ || !last_->first.same_node(type)) last_.emplace(type, rewrite(type));
    return last_->second;
  }

 private:
  std::optional<std::pair<TypeExpr, TypeExpr>> last_;
};

// The same for a test of two types, which entries declared together and their counterparts, declared together too,
// ask of the same two types in turn.
class TestOfLastTypes {
 public:
  bool operator()(TypeExpr first, TypeExpr second, FunctionRef<bool(TypeExpr, TypeExpr)> test) {
    if (!last_ || !last_->first.same_node(first) || !last_->second.same_node(second))
      last_.emplace(first, second, test(first, second));
    return last_->holds;
  }

 private:
  struct Tested {
    TypeExpr first, second;
    bool holds;
  };
  std::optional<Tested> last_;
};

}  // namespace vek
