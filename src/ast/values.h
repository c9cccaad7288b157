// Value expressions and patterns.
#pragma once

#include <optional>
#include <string_view>

#include "ast/names.h"

namespace vek {

// clang-format off
namespace value_literal {
struct unit {};                                  // ()
struct bool_true {};
struct bool_false {};
struct int_  { Ident digits; };                  // 12  1E3
struct real  { Ident digits; };                  // 1.5
struct text  { std::string_view characters; };   // between the quotes, escapes as written
struct char_ { int code; };                      // a raw byte from 128 up has a negative code
}  // namespace value_literal

namespace pattern {
struct literal_pattern  { Pos pos; ValueLiteral literal; };
struct name_pattern     { Pos pos; Name name; };                              // c, or =c inside another pattern
struct record_pattern   { Pos pos; Name name; List<Pattern> patterns; };      // c(p, q)
struct id_pattern       { Pos pos; IdOrOp id; };                              // x inside another pattern, which binds x
struct wildcard_pattern { Pos pos; };                                         // _
struct product_pattern  { Pos pos; List<Pattern> patterns; };                 // (p, q)
struct enum_list        { Pos pos; List<Pattern> patterns; };                 // <.p, q.>
struct conc_list        { Pos pos; List<Pattern> patterns; Pattern rest; };   // <.p, q.> ^ rest
// Made by resolution.
struct name_occ_pattern   { Pos pos; ValueId id; OptQualification qualification; };
struct record_occ_pattern { Pos pos; ValueId id; OptQualification qualification; List<Pattern> patterns; };
}  // namespace pattern

namespace lambda_parameter {
struct l_typing { Pos pos; List<Typing> typings; };  // (x : A, y : B)  ()
struct s_typing { Pos pos; Typing typing; };         // x : A
}  // namespace lambda_parameter

namespace let_binding {
struct binding { Pos pos; Binding binding; };
struct pattern { Pos pos; Pattern pattern; };  // a record or list pattern
}  // namespace let_binding

namespace let_def {
struct explicit_ { Pos pos; LetBinding left; ValueExpr value; };           // x = e
struct implicit  { Pos pos; Typing typing; OptRestriction restriction; };  // x : T :- p
}  // namespace let_def

struct ListLimitation { Pos pos; Binding binding; ValueExpr list; OptRestriction restriction; };  // x in l :- p
struct ValueExprPair { ValueExpr domain; ValueExpr range; };                                      // d +> r
struct ActualFunctionParameter { Pos pos; List<ValueExpr> arguments; };                           // (a, b)
struct ElsifBranch { Pos pos; ValueExpr condition; ValueExpr value; };                            // elsif c then e
struct ElseBranch { Pos pos; ValueExpr value; };                                                  // else e
struct CaseBranch { Pos pos; Pattern pattern; ValueExpr value; };                                 // p -> e
struct PreCondition { Pos pos; ValueExpr condition; };                                            // pre c
struct ResultNaming { Pos pos; Binding binding; };                                                // as x
struct PostCondition { Pos pos; std::optional<ResultNaming> naming; ValueExpr condition; };       // as x post c

using OptElseBranch = std::optional<ElseBranch>;
using OptPreCondition = std::optional<PreCondition>;

namespace value_expr {
struct literal_expr { Pos pos; ValueLiteral literal; };
struct named_val    { Pos pos; Name name; };                                           // a value or a variable
struct pre_name     { Pos pos; Name name; };                                           // v`
struct chaos        { Pos pos; };
struct skip         { Pos pos; };
struct stop         { Pos pos; };
struct swap         { Pos pos; };
struct product      { Pos pos; List<ValueExpr> components; };                          // (a, b)
struct ranged_set   { Pos pos; ValueExpr low; ValueExpr high; };                       // {a .. b}
struct enum_set     { Pos pos; List<ValueExpr> elements; };                            // {a, b}
struct comp_set     { Pos pos; ValueExpr element; SetLimitation limitation; };         // {e | x : T :- p}
struct ranged_list  { Pos pos; ValueExpr low; ValueExpr high; };                       // <.a .. b.>
struct enum_list    { Pos pos; List<ValueExpr> elements; };                            // <.a, b.>
struct comp_list    { Pos pos; ValueExpr element; ListLimitation limitation; };        // <.e | x in l :- p.>
struct enum_map     { Pos pos; List<ValueExprPair> pairs; };                           // [a +> b]
struct comp_map     { Pos pos; ValueExprPair pair; SetLimitation limitation; };        // [a +> b | x : T :- p]
struct function     { Pos pos; LambdaParameter parameter; ValueExpr body; };           // -\ x : T :- e
struct application  { Pos pos; ValueExpr function; List<ActualFunctionParameter> groups; };  // f(a, b)(c)
struct quantified   { Pos pos; Quantifier quantifier; List<Typing> typings; OptRestriction restriction; };
struct equivalence  { Pos pos; ValueExpr left; ValueExpr right; OptPreCondition pre; };      // a is b pre c
struct post         { Pos pos; ValueExpr value; PostCondition post; OptPreCondition pre; };  // e as x post c pre d
struct disamb       { Pos pos; ValueExpr value; TypeExpr type; };                      // e : T
struct bracket      { Pos pos; ValueExpr value; };                                     // (e)
struct ax_infix     { Pos pos; ValueExpr left; LogicalConnective connective; ValueExpr right; };
struct val_infix    { Pos pos; ValueExpr left; Op op; ValueExpr right; };
struct stmt_infix   { Pos pos; ValueExpr left; Combinator combinator; ValueExpr right; };
struct always       { Pos pos; ValueExpr value; };
struct ax_prefix    { Pos pos; LogicalConnective connective; ValueExpr operand; };     // ~e
struct val_prefix   { Pos pos; Op op; ValueExpr operand; };
struct comprehended { Pos pos; Combinator combinator; ValueExpr value; SetLimitation limitation; };  // ||{e | x : T}
struct initialise   { Pos pos; OptQualification qualification; };                      // O.initialise
struct assignment   { Pos pos; Name name; ValueExpr value; };                          // v := e
struct input        { Pos pos; Name name; };                                           // c?
struct output       { Pos pos; Name name; ValueExpr value; };                          // c!e
struct local_expr   { Pos pos; List<Decl> decls; ValueExpr body; };
struct let_expr     { Pos pos; List<LetDef> defs; ValueExpr body; };
struct if_expr      { Pos pos; ValueExpr condition; ValueExpr then; List<ElsifBranch> elsifs; OptElseBranch else_; };
struct case_expr    { Pos pos; ValueExpr selector; List<CaseBranch> branches; };
struct while_expr   { Pos pos; ValueExpr condition; ValueExpr body; };
struct until_expr   { Pos pos; ValueExpr body; ValueExpr condition; };
struct for_expr     { Pos pos; ListLimitation limitation; ValueExpr body; };

// Only in theories and development relations.
struct class_scope_expr        { Pos pos; Class class_expr; ValueExpr body; };              // in C |- e
struct implementation_relation { Pos pos; Class implementing; Class implemented; };         // |- C {= D
struct implementation_expr     { Pos pos; ObjectExpr implementing; ObjectExpr implemented; };  // |- O [= P

// Made by resolution: each name replaced by the entry that it denotes.
struct val_occ    { Pos pos; ValueId id; OptQualification qualification{}; };
struct var_occ    { Pos pos; VariableId id; OptQualification qualification{}; };
struct pre_occ    { Pos pos; VariableId id; OptQualification qualification{}; };
struct infix_occ  { Pos pos; ValueExpr left; ValueId id; OptQualification qualification; ValueExpr right; };
struct prefix_occ { Pos pos; ValueId id; OptQualification qualification; ValueExpr operand; };
struct ass_occ    { Pos pos; VariableId id; OptQualification qualification; ValueExpr value; };
struct input_occ  { Pos pos; ChannelId id; OptQualification qualification{}; };
struct output_occ { Pos pos; ChannelId id; OptQualification qualification; ValueExpr value; };
struct env_local  { Pos pos; List<Decl> decls; ClassEnv env; ValueExpr body; };  // a `local_expr` with its scope

// Only in confidence conditions.
struct no_val  {};                                                                     // nothing to prove
struct cc_expr { std::optional<Pos> pos; std::string_view label; ValueExpr condition; };  // a labelled part
}  // namespace value_expr
// clang-format on

}  // namespace vek
