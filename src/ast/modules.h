// Modules, class expressions, declarations and definitions.
#pragma once

#include <optional>
#include <string_view>

#include "ast/values.h"

namespace vek {

// A module that a context names. Its file is <directory><module>.vek.
struct ModuleFile {
  Ident module;
  std::string_view directory;  // empty, or ending in '/'
};
using ContextItem = const ModuleFile*;

// clang-format off
// The name of a constructor, destructor or reconstructor, where it is written.
struct FunctionName { Pos pos; IdOrOp id; };
using OptFunctionName = std::optional<FunctionName>;

struct Component { Pos pos; OptFunctionName destructor; TypeExpr type; OptFunctionName reconstructor; };  // d : T <-> r
struct Variant { Pos pos; OptFunctionName constructor; List<Component> components; };  // c(...); no constructor: _

struct NamedChoice { Pos pos; Name name; };
using Choice = std::optional<NamedChoice>;  // none: _

namespace type_def {
struct sort    { Pos pos; Ident name; };                              // T
struct abbrev  { Pos pos; Ident name; TypeExpr type; };               // T = Int-set
struct variant { Pos pos; Ident name; List<Variant> variants; };      // T == a | b(Int)
struct record  { Pos pos; Ident name; List<Component> components; };  // T :: a : Int  b : Bool
struct union_  { Pos pos; Ident name; List<Choice> choices; };        // T = A | B
}  // namespace type_def

struct FormalFunctionParameter { Pos pos; List<Binding> bindings; };  // (x, y)

// f(x)(y). `a + b` is the operator with one group of two bindings, `- a` with one group of one.
struct FormalFunctionApplication { Pos pos; IdOrOp id; List<FormalFunctionParameter> groups; };

namespace value_def {
struct typing  { Pos pos; Typing typing; };                              // x : T
struct exp_val { Pos pos; Typing typing; ValueExpr value; };             // x : T = e
struct imp_val { Pos pos; Typing typing; OptRestriction restriction; };  // x : T :- p
struct exp_fun { Pos pos; Typing typing; FormalFunctionApplication formal; ValueExpr body; OptPreCondition pre; };
struct imp_fun { Pos pos; Typing typing; FormalFunctionApplication formal; PostCondition post; OptPreCondition pre; };
}  // namespace value_def

namespace variable_def {
struct single   { Pos pos; Ident name; TypeExpr type; std::optional<ValueExpr> initialisation; };  // v : T := e
struct multiple { Pos pos; List<Ident> names; TypeExpr type; };                                    // v, w : T
}  // namespace variable_def

namespace channel_def {
struct single   { Pos pos; Ident name; TypeExpr type; };
struct multiple { Pos pos; List<Ident> names; TypeExpr type; };
}  // namespace channel_def

struct ObjectDef { Pos pos; Ident name; List<Typing> typings; Class class_expr; };  // O[i : T] : C
struct AxiomDef { Pos pos; std::optional<Ident> name; ValueExpr axiom; };           // [name] p

namespace decl {
struct type_decl     { Pos pos; List<TypeDef> defs; };
struct value_decl    { Pos pos; List<ValueDef> defs; };
struct variable_decl { Pos pos; List<VariableDef> defs; };
struct channel_decl  { Pos pos; List<ChannelDef> defs; };
struct object_decl   { Pos pos; List<ObjectDef> defs; };
struct axiom_decl    { Pos pos; List<AxiomDef> defs; };
}  // namespace decl

namespace class_ {
struct basic         { List<Decl> decls; };                               // class ... end
struct extend        { Class first; Class second; };                      // extend C with D
struct hide          { List<DefinedItem> items; Class inner; };           // hide x in C
struct rename        { List<RenamePair> pairs; Class inner; };            // use y for x in C
struct with          { Pos pos; List<ObjectExpr> objects; Class inner; }; // with O in C
struct instantiation { Name scheme; List<ObjectExpr> actuals; };          // S(O, P)
}  // namespace class_

struct SchemeDef { Pos pos; Ident name; List<ObjectDef> parameters; Class class_expr; };  // S(X : C) = D
struct TheoryDef { Pos pos; Ident name; List<AxiomDef> axioms; };                         // T : axiom ... end

// R(A for B) : e
struct DevtRelationDef { Pos pos; Ident name; Ident implementing; Ident implemented; ValueExpr relation; };

namespace lib_module {
struct scheme        { Pos pos; List<ContextItem> context; SchemeDef def; };
struct object        { Pos pos; List<ContextItem> context; ObjectDef def; };
struct theory        { Pos pos; List<ContextItem> context; TheoryDef def; };
struct devt_relation { Pos pos; List<ContextItem> context; DevtRelationDef def; };
}  // namespace lib_module
// clang-format on

inline Ident module_name(LibModule module) {
  return module.match([](const auto& m) { return m.def.name; });
}

inline List<ContextItem> module_context(LibModule module) {
  return module.match([](const auto& m) { return m.context; });
}

inline Typing defined_typing(ValueDef def) {
  return def.match([](const auto& d) { return d.typing; });
}

// What the definitions of variables and of channels have in common.
struct TypedNames {
  Pos pos;
  List<Ident> names;
  TypeExpr type;
};

template <OneOf<VariableDef, ChannelDef> Def>
TypedNames typed_names(Def def) {
  return def.match([](const auto& d) -> TypedNames {
    if constexpr (requires { d.names; })
      return {d.pos, d.names, d.type};
    else
      return {d.pos, {d.name}, d.type};
  });
}

}  // namespace vek
