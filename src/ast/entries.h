// Table entries: one mutable record for each declared entity. The passes fill an entry in step by step, and every
// term that refers to it sees the change.
#pragma once

#include <optional>

#include "ast/class_env.h"
#include "ast/coercions.h"
#include "ast/modules.h"
#include "ast/types.h"

namespace vek {

// clang-format off
namespace type_definition {
struct undef_type {};                 // an abbreviation not yet resolved, or a name reported as not defined
struct sort       {};                 // a sort, variant, record or union
struct abbrev     { TypeExpr type; }; // `none` if it is circular
}  // namespace type_definition

// Only confidence conditions read these, so a declared value has `no_def` until it is resolved for them.
namespace value_definition {
struct no_def   {};
struct expl_val { ValueExpr value; };
struct impl_val { ValueExpr condition; };
struct expl_fun { List<FormalFunctionParameter> groups; ValueExpr body; OptPreCondition pre; };
struct impl_fun { List<FormalFunctionParameter> groups; PostCondition post; OptPreCondition pre; };
}  // namespace value_definition
// clang-format on

// The objects around an entry, outermost first. See `enclosing_objects`.
using ObjectChain = List<ObjectId>;

struct TypeEntry {
  Pos position;
  Ident name;
  TypeDefinition definition = type_definition::undef_type{};
  ObjectId enclosing_object = nullptr;  // the innermost object around it, once that object's class is checked
  Coercions up_coercions{};
  Coercions down_coercions{};
  bool mentioned = false;  // by a type definition that has been resolved; until then it lies on no cycle
};

struct ValueEntry {
  Pos position;
  IdOrOp name;
  TypeExpr type;
  ObjectId enclosing_object = nullptr;  // the innermost object around it, once that object's class is checked
  ValueDefinition definition = value_definition::no_def{};
  const struct Accessor* accessor = nullptr;  // if a type definition implies the definition
};

// The type of a variable or channel is `any` until the value names pass reaches its definition. An access in a type
// can mention it before that.
struct VariableEntry {
  Pos position;
  Ident name;
  TypeExpr type = type_expr::any{};
  ObjectId enclosing_object = nullptr;        // the innermost object around it, once that object's class is checked
  std::optional<ValueExpr> initialisation{};  // resolved; set only for confidence conditions
};

struct ChannelEntry {
  Pos position;
  Ident name;
  TypeExpr type = type_expr::any{};
  ObjectId enclosing_object = nullptr;  // the innermost object around it, once that object's class is checked
};

struct ObjectEntry {
  Pos position;
  Ident name;
  ObjectId enclosing_object = nullptr;     // the innermost object around it, once that object's class is checked
  std::optional<TypeExpr> index_type{};    // of an array
  ClassEnv inner_env = empty_basic_env();  // the level around its class, which holds an array's index names
  ClassEnv outer_env = inner_env;          // its class, as the last pass over it left it
};

// Each entry knows only the innermost object around it, and each object the one around it: an object added around
// a class that holds objects nested a hundred deep changes the entries of the class itself, not those of every
// nested object.
template <class Entry>
ObjectChain enclosing_objects(const Entry* entry) {
  ObjectChain objects;
  for (ObjectId object = entry->enclosing_object; object; object = object->enclosing_object)
    objects = objects.prepended(object);
  return objects;
}

struct SchemeEntry {
  Pos position;
  Ident name;
  List<ObjectId> formal_params;
  Class class_expr;
};

struct AxiomEntry {
  Pos position;
  std::optional<Ident> name;
  std::optional<ValueExpr> axiom{};              // resolved; set only for confidence conditions
  const struct VariantAxiom* implied = nullptr;  // if a type definition implies the axiom
};

inline TypeId new_type_id(Pos pos, Ident name) { return make<TypeEntry>(pos, name); }
inline ValueId new_value_id(Pos pos, IdOrOp name, TypeExpr type) { return make<ValueEntry>(pos, name, type); }
inline ObjectId new_object_id(Pos pos, Ident name) { return make<ObjectEntry>(pos, name); }
inline AxiomId new_axiom_id(Pos pos, std::optional<Ident> name) { return make<AxiomEntry>(pos, name); }

// What the entry abbreviates, if it is an abbreviation.
inline std::optional<TypeExpr> abbreviated_type(TypeId id) {
  if (const auto* abbrev = id->definition.as<type_definition::abbrev>()) return abbrev->type;
  return std::nullopt;
}

// The same for a type, if it is the name of an abbreviation.
inline std::optional<TypeExpr> abbreviated_type(TypeExpr type) {
  const auto* name = type.as<type_expr::defined>();
  return name ? abbreviated_type(name->id) : std::nullopt;
}

// The type that the entry stands for: what it abbreviates, the sort itself, or `any` if it has no definition.
TypeExpr type_of_type_id(TypeId id);

// The same, with every abbreviation inside expanded too. The types pass has cut all cycles.
TypeExpr abbreviation_expansion(TypeId id);

}  // namespace vek
