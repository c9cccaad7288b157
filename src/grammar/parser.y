// The grammar of VEK. It is LALR(1), and each rule builds the term of its phrase.
//
// - A keyword or symbol is its text in quotes. The scanner learns them from here, so a new one needs no other change.
// - `@n` is the position of the n-th part, by the one rule in `Reader::locate`. Which part a term takes its position
//   from shows in every message about that term, and so does the shape of the rules, since a phrase is located by the
//   tokens that it holds directly.
// - Lists recurse to the left (`grammar/sequence.h`): the parser's stack, of 9,999 entries, bounds nesting, not length.

%require "3.8"
%expect 0
%define api.pure full
%define api.token.raw
%define api.location.type {Location}
%locations
%token-table
%param {Reader& reader}
%parse-param {Specification& result}

%code requires {
#include "grammar/fixed_tokens.h"
#include "grammar/phrase_values.h"
#include "grammar/reader.h"
#include "grammar/sequence.h"

using namespace vek;

#define YYINITDEPTH 10000
#define YYLLOC_DEFAULT(phrase, before, count) ((phrase) = reader.locate({(before) + 1, std::size_t(count)}))
}

%code {
// The parser's one call to the scanner is made in place: a call of its own would save and restore, at every token, the
// registers that the parser holds, and the parser would keep the kind of token that it returns in memory.
[[gnu::always_inline]] static inline int yylex(YYSTYPE* value, Location* location, Reader& reader);
static void yyerror(const Location*, Reader& reader, Specification&, std::string_view message);

// A lone identifier as a value and as a type: every level of expressions takes one itself.
static ValueExpr named_value(Pos pos, Ident ident) { return value_expr::named_val{pos, name::name{pos, ident}}; }
static TypeExpr named_type(const Reader& reader, Pos pos, Ident ident) {
  return reader.type_named(name::name{pos, ident});
}

// `items: items "," item` and `items: items item`. From its second item on, a list stays where its first two put it
// (`a, b, c` is at the first comma, `a b c` at a), one level deeper than its deepest item however long it grows.
template <class T>
static Sequence<T> longer(const Sequence<T>& items, Location items_at, const std::type_identity_t<Sequence<T>>& item,
                          Location item_at, Location& phrase) {
  if (!items.holds_one()) phrase = {items_at.point(), std::max(items_at.depth(), item_at.depth() + 1), false};
  return items.joined(item);
}
}

// Every value is one word (`grammar/phrase_values.h`). An item larger than that is a sequence of one.
%union {
  YYSTYPE() {}

  Word<Ident> ident;                          Sequence<Ident> idents;
  Word<int> code;

  LibModule module;                           Sequence<LibModule> modules;
  ContextItem context_item;                   Sequence<ContextItem> context_items;
  List<ContextItem> context;
  const SchemeDef* scheme_def;                const TheoryDef* theory_def;
  const DevtRelationDef* devt_relation_def;   Class class_expr;
  Sequence<RenamePair> rename_pairs;
  DefinedItem defined_item;                   Sequence<DefinedItem> defined_items;
  ObjectExpr object;                          Sequence<ObjectExpr> objects;

  Decl decl;                                  Sequence<Decl> decls;
  Sequence<ObjectDef> object_defs;
  TypeDef type_def;                           Sequence<TypeDef> type_defs;
  Sequence<Variant> variants;                 Sequence<Component> components;
  Sequence<Choice> choices;
  ValueDef value_def;                         Sequence<ValueDef> value_defs;
  Sequence<FormalFunctionParameter> formal_groups;
  VariableDef variable_def;                   Sequence<VariableDef> variable_defs;
  ChannelDef channel_def;                     Sequence<ChannelDef> channel_defs;
  Sequence<AxiomDef> axiom_defs;
  Maybe<FunctionName> function_name;          const FormalFunctionApplication* formal;

  TypeExpr type;                              Sequence<TypeExpr> types;
  Sequence<AccessDesc> access_descs;
  Access access;                              Sequence<Access> accesses;
  Word<FunctionArrow> arrow;                  Word<AccessMode> mode;

  ValueExpr value;                            Sequence<ValueExpr> values;
  Sequence<ActualFunctionParameter> actual_groups;
  Sequence<ValueExprPair> maplets;
  LetDef let_def;                             Sequence<LetDef> let_defs;
  Sequence<ElsifBranch> elsifs;               Sequence<CaseBranch> case_branches;
  ValueLiteral literal;                       Maybe<ValueExpr> opt_value;
  const SetLimitation* set_limitation;        const ListLimitation* list_limitation;
  Maybe<Restriction> restriction;             LambdaParameter lambda_parameter;
  Maybe<PreCondition> pre;                    const PostCondition* post;
  Maybe<ResultNaming> naming;                 Maybe<ElseBranch> else_branch;
  LetBinding let_binding;                     Word<Quantifier> quantifier;

  Binding binding;                            Sequence<Binding> bindings;
  Typing typing;                              Sequence<Typing> typings;
  Pattern pattern;                            Sequence<Pattern> patterns;
  Name name;                                  Maybe<ObjectExpr> qualification;
  Word<IdOrOp> id;                            Word<Op> op;
  Word<LogicalConnective> connective;         Word<Combinator> combinator;
}

%token END_OF_FILE NEXT_FILE

%token <ident> IDENT INT_LIT REAL_LIT
%token <literal> TEXT_LIT
%token <context_item> FILE_PATH
%token <code> CHAR_LIT

// From the loosest binding to the tightest. Relations and powers do not chain: «a = b = c» is an error.
%right "|=|" "|^|" "||" "++"
%right ";"
%right "=>"
%right "\\/"
%right "/\\"
%nonassoc "=" "~=" "==" ">" "<" ">=" "<=" ">>" "<<" ">>=" "<<=" "isin" "~isin"
%left "\\" "^" "union" "!!" "+" "-"
%left "*" "/" "#" "inter"
%nonassoc "**"

%%

// ---- Modules

// The files of a run are one stream of tokens: the main file, then each file that a context has named.
specification:
  start context "scheme" scheme_def END_OF_FILE library  { result = {lib_module::scheme{@3, $2, *$4}, $6}; }
| start context "object" object_def END_OF_FILE library  { result = {lib_module::object{@3, $2, $4.only()}, $6}; }
| start context "theory" theory_def END_OF_FILE library  { result = {lib_module::theory{@3, $2, *$4}, $6}; }
| start context "devt_relation" devt_relation_def END_OF_FILE library
                                                        { result = {lib_module::devt_relation{@3, $2, *$4}, $6}; }
;

// One of the 9,999 entries.
start: %empty;

%nterm <modules> library;
library:
  %empty                                                { $$ = {}; }
| library NEXT_FILE lib_module END_OF_FILE              { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <module> lib_module;
lib_module:
  context "scheme" scheme_def                           { $$ = lib_module::scheme{@3, $1, *$3}; }
| context "object" object_def                           { $$ = lib_module::object{@3, $1, $3.only()}; }
| context "theory" theory_def                           { $$ = lib_module::theory{@3, $1, *$3}; }
| context "devt_relation" devt_relation_def             { $$ = lib_module::devt_relation{@3, $1, *$3}; }
;

%nterm <context> context;
%nterm <context_items> context_items;
context:
  %empty                                                { $$ = {}; }
| context_items                                         { reader.note_context_modules($$ = $1); }
;

context_items:
  context_item                                          { $$ = {$1}; }
| context_items "," context_item                        { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <context_item> context_item;
context_item:
  FILE_PATH
| module_path                                           { $$ = reader.module_file("", $1); }
| "/" module_path                                       { $$ = reader.module_file("/", $2); }
;

%nterm <idents> module_path;
module_path:
  IDENT                                                 { $$ = {*$1}; }
| module_path "/" IDENT                                 { $$ = longer($1, @1, *$3, @3, @$); }
;

%nterm <scheme_def> scheme_def;
scheme_def:
  IDENT opt_formal_parameters "=" class_expr            { $$ = make<SchemeDef>(@4, $1, $2, $4); }
;

%nterm <object_defs> opt_formal_parameters object_defs;
opt_formal_parameters:
  %empty                                                { $$ = {}; }
| "(" object_defs ")"                                   { $$ = $2; }
;

object_defs:
  object_def
| object_defs "," object_def                            { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <object_defs> object_def;
object_def:
  IDENT opt_array_typings ":" class_expr                { $$ = ObjectDef{@4, $1, $2, $4}; }
;

%nterm <typings> opt_array_typings;
opt_array_typings:
  %empty                                                { $$ = {}; }
| "[" typings "]"                                       { $$ = $2; }
;

// ---- Theories and development relations

%nterm <theory_def> theory_def;
theory_def:
  IDENT ":" "axiom" opt_theory_axioms "end"             { $$ = make<TheoryDef>(@5, $1, $4); }
;

%nterm <devt_relation_def> devt_relation_def;
devt_relation_def:
  IDENT "(" IDENT "for" IDENT ")" ":" theory_expr       { $$ = make<DevtRelationDef>(@8, $1, $3, $5, $8); }
;

%nterm <axiom_defs> opt_theory_axioms theory_axioms;
opt_theory_axioms:
  %empty                                                { $$ = {}; }
| theory_axioms
;

theory_axioms:
  theory_axiom
| theory_axioms "," theory_axiom                        { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <axiom_defs> theory_axiom;
theory_axiom:
  theory_expr                                           { $$ = AxiomDef{@1, std::nullopt, $1}; }
| axiom_name theory_expr                                { $$ = AxiomDef{@2, $1, $2}; }
;

%nterm <value> theory_expr theory_form;
theory_expr: theory_form | value_expr;

// Brackets around these leave no term.
theory_form:
  "in" class_expr "|-" theory_expr                      { $$ = value_expr::class_scope_expr{@4, $2, $4}; }
| "|-" class_expr "{=" class_expr                       { $$ = value_expr::implementation_relation{@4, $2, $4}; }
| "|-" object_expr "[=" object_expr                     { $$ = value_expr::implementation_expr{@4, $2, $4}; }
| "(" theory_form ")"                                   { $$ = $2; }
;

// ---- Class expressions

%nterm <class_expr> class_expr;
class_expr:
  "class" opt_decls "end"                               { $$ = class_::basic{$2}; }
| "extend" class_expr "with" class_expr                 { $$ = class_::extend{$2, $4}; }
| "hide" defined_items "in" class_expr                  { $$ = class_::hide{$2, $4}; }
| "use" rename_pairs "in" class_expr                    { $$ = class_::rename{$2, $4}; }
| "with" object_exprs "in" class_expr                   { $$ = class_::with{@2, $2, $4}; }
| name opt_scheme_arguments                             { $$ = class_::instantiation{$1, $2}; }
;

%nterm <objects> opt_scheme_arguments;
opt_scheme_arguments:
  %empty                                                { $$ = {}; }
| "(" object_exprs ")"                                  { $$ = $2; }
;

%nterm <rename_pairs> rename_pairs;
rename_pairs:
  rename_pair
| rename_pairs "," rename_pair                          { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <rename_pairs> rename_pair;
rename_pair:
  defined_item "for" defined_item                       { $$ = RenamePair{$1, $3}; }
;

%nterm <defined_items> defined_items;
defined_items:
  defined_item                                          { $$ = {$1}; }
| defined_items "," defined_item                        { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <defined_item> defined_item;
defined_item:
  id_or_op                                              { $$ = defined_item::def_name{@1, $1}; }
| id_or_op ":" type_expr                                { $$ = defined_item::disamb{@3, $1, $3}; }
;

// ---- Object expressions

%nterm <objects> object_exprs;
object_exprs:
  object_expr                                           { $$ = {$1}; }
| object_exprs "," object_expr                          { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <object> object_expr;
object_expr:
  name                                                  { $$ = object_expr::obj_name{$1}; }
| object_expr array_arguments                           { $$ = object_expr::obj_appl{$1, $2}; }
| "[|" typings ":-" object_expr "|]"                    { $$ = object_expr::obj_array{$2, $4}; }
| object_expr "{" rename_pairs "}"                      { $$ = object_expr::obj_fit{$1, $3}; }
;

%nterm <values> array_arguments;
array_arguments:
  "[" value_exprs "]"                                   { $$ = $2; }
;

// ---- Declarations

%nterm <decls> opt_decls decls;
opt_decls:
  %empty                                                { $$ = {}; }
| decls
;

decls:
  decl                                                  { $$ = {$1}; }
| decls decl                                            { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <decl> decl;
decl:
  "object" object_defs                                  { $$ = decl::object_decl{@1, $2}; }
| "type" type_defs                                      { $$ = decl::type_decl{@1, $2}; }
| "value" value_defs                                    { $$ = decl::value_decl{@1, $2}; }
| "variable" variable_defs                              { $$ = decl::variable_decl{@1, $2}; }
| "channel" channel_defs                                { $$ = decl::channel_decl{@1, $2}; }
| "axiom" axiom_defs                                    { $$ = decl::axiom_decl{@1, $2}; }
;

// ---- Type definitions

%nterm <type_defs> type_defs;
type_defs:
  type_def                                              { $$ = {$1}; }
| type_defs "," type_def                                { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <type_def> type_def;
type_def:
  type_def_name                                         { $$ = type_def::sort{@1, $1}; }
| type_def_name "=" type_expr                           { $$ = type_def::abbrev{@3, $1, $3}; }
| type_def_name "=" union_choices                       { $$ = type_def::union_{@3, $1, $3}; }
| type_def_name "==" variants                           { $$ = type_def::variant{@3, $1, $3}; }
| type_def_name "::" record_components                  { $$ = type_def::record{@3, $1, $3}; }
;

%nterm <ident> type_def_name;
type_def_name:
  IDENT                                                 { reader.check_type_def_name(@1, $$ = $1); }
;

%nterm <variants> variants;
variants:
  variant
| variants "|" variant                                  { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <variants> variant;
variant:
  constructor                                           { $$ = Variant{@1, $1, {}}; }
| constructor "(" components ")"                        { $$ = Variant{@4, $1, $3}; }
;

%nterm <function_name> constructor opt_reconstructor;
constructor:
  "_"                                                   { $$ = {}; }
| id_or_op                                              { $$ = FunctionName{@1, $1}; }
;

opt_reconstructor:
  %empty                                                { $$ = {}; }
| "<->" id_or_op                                        { $$ = FunctionName{@2, $2}; }
;

%nterm <components> components record_components;
components:
  component
| components "," component                              { $$ = longer($1, @1, $3, @3, @$); }
;

record_components:
  component
| record_components component                           { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <components> component;
component:
  type_expr opt_reconstructor                           { $$ = Component{@2, std::nullopt, $1, $2}; }
| IDENT ":" type_expr opt_reconstructor                 { $$ = Component{@4, FunctionName{@1, *$1}, $3, $4}; }
| op ":" type_expr opt_reconstructor                    { $$ = Component{@4, FunctionName{@1, *$1}, $3, $4}; }
;

%nterm <choices> union_choices;
union_choices:
  choice "|" choice                                     { $$ = $1.joined($3); }
| union_choices "|" choice                              { $$ = longer($1, @1, $3, @3, @$); }
;

// A lone identifier is taken as itself, as a type takes it: the token after it tells `T = A | B` from `T = A`.
%nterm <choices> choice;
choice:
  "_"                                                   { $$ = Choice(); }
| IDENT                                                 { $$ = Choice(NamedChoice{@1, name::name{@1, *$1}}); }
| name_form                                             { $$ = Choice(NamedChoice{@1, $1}); }
;

// ---- Value definitions

%nterm <value_defs> value_defs;
value_defs:
  value_def                                             { $$ = {$1}; }
| value_defs "," value_def                              { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <value_def> value_def;
value_def:
  typing                                                { $$ = value_def::typing{@1, $1}; }
| single_typing "=" value_expr                          { $$ = value_def::exp_val{@3, $1, $3}; }
| single_typing restriction                             { $$ = value_def::imp_val{@2, $1, $2}; }
| single_typing formal "is" concurrent_expr opt_pre     { $$ = value_def::exp_fun{@5, $1, *$2, $4, $5}; }
| single_typing formal post opt_pre                     { $$ = value_def::imp_fun{@4, $1, *$2, *$3, $4}; }
;

%nterm <formal> formal;
formal:
  IDENT formal_groups                                   { $$ = make<FormalFunctionApplication>(@2, *$1, $2); }
| prefix_op IDENT                                       { $$ = formal_operation(@1, $1, {{@2, $2}}); }
| sign_op IDENT                                         { $$ = formal_operation(@1, $1, {{@2, $2}}); }
| IDENT infix_op IDENT                                  { $$ = formal_operation(@2, $2, {{@1, $1}, {@3, $3}}); }
| IDENT sign_op IDENT                                   { $$ = formal_operation(@2, $2, {{@1, $1}, {@3, $3}}); }
;

// The first group is read by the list's own rule, in one step with it, and so is the first in `actual_groups`.
%nterm <formal_groups> formal_groups;
formal_groups:
  "(" opt_bindings ")"                                  { $$ = FormalFunctionParameter{@2, $2}; }
| formal_groups formal_group                            { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <formal_groups> formal_group;
formal_group:
  "(" opt_bindings ")"                                  { $$ = FormalFunctionParameter{@2, $2}; }
;

// ---- Variable, channel and axiom definitions

%nterm <variable_defs> variable_defs;
variable_defs:
  variable_def                                          { $$ = {$1}; }
| variable_defs "," variable_def                        { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <variable_def> variable_def;
variable_def:
  IDENT ":" type_expr opt_initialisation                { $$ = variable_def::single{@4, $1, $3, $4}; }
| several_idents ":" type_expr                          { $$ = variable_def::multiple{@3, $1, $3}; }
;

%nterm <opt_value> opt_initialisation;
opt_initialisation:
  %empty                                                { $$ = {}; }
| ":=" value_expr                                       { $$ = $2; }
;

%nterm <channel_defs> channel_defs;
channel_defs:
  channel_def                                           { $$ = {$1}; }
| channel_defs "," channel_def                          { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <channel_def> channel_def;
channel_def:
  IDENT ":" type_expr                                   { $$ = channel_def::single{@3, $1, $3}; }
| several_idents ":" type_expr                          { $$ = channel_def::multiple{@3, $1, $3}; }
;

%nterm <axiom_defs> axiom_defs;
axiom_defs:
  axiom_def
| axiom_defs "," axiom_def                              { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <axiom_defs> axiom_def;
axiom_def:
  value_expr                                            { $$ = AxiomDef{@1, std::nullopt, $1}; }
| axiom_name value_expr                                 { $$ = AxiomDef{@2, $1, $2}; }
;

%nterm <ident> axiom_name;
axiom_name:
  "[" IDENT "]"                                         { $$ = $2; }
;

// ---- Type expressions, from the loosest binding to the tightest

// Each level names the forms of every tighter one (a `..._form` holds a level's own), and a lone identifier, so that a
// phrase becomes the level that it stands at in one step of the parser, which costs as much as a term: `Int` in
// `Int -> Bool` is a `product_type` at once, and so is `R` in `R -> Bool`.
%nterm <type> type_expr product_type collection_type collection_form product_form primary_type primary_type_form;
type_expr:
  IDENT                                                 { $$ = named_type(reader, @1, $1); }
| primary_type_form
| collection_form
| product_form
| product_type "-m->" type_expr                         { $$ = type_expr::fin_map{$1, $3}; }
| product_type "-~m->" type_expr                        { $$ = type_expr::infin_map{$1, $3}; }
| product_type function_arrow opt_access_descs type_expr
                                                        { $$ = type_expr::function{$1, $2, {$3, $4}}; }
;

product_type:
  IDENT                                                 { $$ = named_type(reader, @1, $1); }
| primary_type_form | collection_form | product_form
;

product_form:
  several_factors                                       { $$ = type_expr::product{$1}; }
;

collection_type:
  IDENT                                                 { $$ = named_type(reader, @1, $1); }
| primary_type_form | collection_form
;

collection_form:
  primary_type "-set"                                   { $$ = type_expr::fin_set{$1}; }
| primary_type "-infset"                                { $$ = type_expr::infin_set{$1}; }
| primary_type "-list"                                  { $$ = type_expr::fin_list{$1}; }
| primary_type "-inflist"                               { $$ = type_expr::infin_list{$1}; }
;

primary_type:
  IDENT                                                 { $$ = named_type(reader, @1, $1); }
| primary_type_form
;

// The primary types but a lone identifier, which each level takes itself.
primary_type_form:
  "Unit"                                                { $$ = type_expr::unit{}; }
| "Bool"                                                { $$ = type_expr::bool_{}; }
| "Int"                                                 { $$ = type_expr::int_{}; }
| "Nat"                                                 { $$ = type_expr::nat{}; }
| "Real"                                                { $$ = type_expr::real{}; }
| "Text"                                                { $$ = type_expr::text{}; }
| "Char"                                                { $$ = type_expr::char_{}; }
| name_form                                             { $$ = reader.type_named($1); }
| "{|" single_typing restriction "|}"                   { $$ = type_expr::subtype{$2, $3}; }
| "(" type_expr ")"                                     { $$ = type_expr::bracket{$2}; }
;

%nterm <types> several_factors;
several_factors:
  collection_type "><" collection_type                  { $$ = Sequence($1).longer($3); }
| several_factors "><" collection_type                  { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <arrow> function_arrow;
function_arrow:
  "->"                                                  { $$ = FunctionArrow::total; }
| "-~->"                                                { $$ = FunctionArrow::partial; }
;

// ---- Accesses

%nterm <access_descs> opt_access_descs access_descs;
opt_access_descs:
  %empty                                                { $$ = {}; }
| access_descs
;

access_descs:
  access_desc
| access_descs access_desc                              { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <access_descs> access_desc;
access_desc:
  access_mode accesses                                  { $$ = AccessDesc{$1, $2}; }
;

%nterm <mode> access_mode;
access_mode:
  "read"                                                { $$ = AccessMode::read; }
| "write"                                               { $$ = AccessMode::write; }
| "in"                                                  { $$ = AccessMode::in; }
| "out"                                                 { $$ = AccessMode::out; }
;

%nterm <accesses> opt_accesses accesses;
opt_accesses:
  %empty                                                { $$ = {}; }
| accesses
;

accesses:
  access                                                { $$ = {$1}; }
| accesses "," access                                   { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <access> access;
access:
  name                                                  { $$ = vek::access::named_access{@1, $1}; }
| opt_qualification "any"                               { $$ = vek::access::completed_access{@2, $1}; }
| "{" opt_accesses "}"                                  { $$ = vek::access::enumerated_access{@3, $2}; }
| "{" access "|" set_limitation "}"                     { $$ = vek::access::comprehended_access{@5, $2, *$4}; }
;

// ---- Value expressions, from the loosest binding to the tightest

// As with types, each level names the forms of every tighter one, and a lone identifier: `a` in `a + b` is an
// `infix_expr` at once.
%nterm <value> value_expr concurrent_expr concurrent_form infix_expr infix_form prefix_expr prefix_form;
value_expr:
  IDENT                                                 { $$ = named_value(@1, $1); }
| primary_form
| prefix_form
| infix_form
| concurrent_form
| concurrent_expr "is" concurrent_expr opt_pre          { $$ = value_expr::equivalence{@4, $1, $3, $4}; }
| concurrent_expr post opt_pre                          { $$ = value_expr::post{@3, $1, *$2, $3}; }
| "-\\" lambda_parameter ":-" value_expr                { $$ = value_expr::function{@4, $2, $4}; }
| quantifier typings restriction                        { $$ = value_expr::quantified{@3, $1, $2, $3}; }
| "always" value_expr                                   { $$ = value_expr::always{@2, $2}; }
;

// Statements and the combinators between them, by the precedence declared above: one phrase for both levels.
// `a || b ; c` is `a || (b ; c)`, and both group to the right.
concurrent_expr:
  IDENT                                                 { $$ = named_value(@1, $1); }
| primary_form | prefix_form | infix_form | concurrent_form
;

concurrent_form:
  name ":=" infix_expr                                  { $$ = value_expr::assignment{@3, $1, $3}; }
| name "!" infix_expr                                   { $$ = value_expr::output{@3, $1, $3}; }
| concurrent_expr concurrency_op concurrent_expr %prec "||"
                                                        { $$ = value_expr::stmt_infix{@3, $1, $2, $3}; }
| concurrent_expr sequence_op concurrent_expr    %prec ";"
                                                        { $$ = value_expr::stmt_infix{@3, $1, $2, $3}; }
;

// The binary operators, by the precedence declared above: one phrase for all levels, so that a lone operand is
// reduced once and not once a level. A disambiguation `e : T` binds tighter than any of them.
infix_expr:
  IDENT                                                 { $$ = named_value(@1, $1); }
| primary_form | prefix_form | infix_form
;

infix_form:
  prefix_expr ":" type_expr                             { $$ = value_expr::disamb{@3, $1, $3}; }
| infix_expr implies_op infix_expr    %prec "=>"        { $$ = value_expr::ax_infix{@3, $1, $2, $3}; }
| infix_expr or_op infix_expr         %prec "\\/"       { $$ = value_expr::ax_infix{@3, $1, $2, $3}; }
| infix_expr and_op infix_expr        %prec "/\\"       { $$ = value_expr::ax_infix{@3, $1, $2, $3}; }
| infix_expr relation_op infix_expr   %prec "="         { $$ = value_expr::val_infix{@3, $1, $2, $3}; }
| infix_expr add_level_op infix_expr  %prec "+"         { $$ = value_expr::val_infix{@3, $1, $2, $3}; }
| infix_expr sign_op infix_expr       %prec "+"         { $$ = value_expr::val_infix{@3, $1, $2, $3}; }
| infix_expr mult_op infix_expr       %prec "*"         { $$ = value_expr::val_infix{@3, $1, $2, $3}; }
| infix_expr power_op infix_expr      %prec "**"        { $$ = value_expr::val_infix{@3, $1, $2, $3}; }
;

// An application binds tighter than a prefix operator: `card f(x)` is `card (f(x))`.
prefix_expr:
  IDENT                                                 { $$ = named_value(@1, $1); }
| primary_form | prefix_form
;

prefix_form:
  primary_expr actual_groups                            { $$ = value_expr::application{@2, $1, $2}; }
| "~" prefix_expr                                       { $$ = value_expr::ax_prefix{@2, LogicalConnective::not_, $2}; }
| prefix_op prefix_expr                                 { $$ = value_expr::val_prefix{@2, $1, $2}; }
| sign_op prefix_expr                                   { $$ = value_expr::val_prefix{@2, $1, $2}; }
;

%nterm <value> primary_expr primary_form collection_expr structured_expr;
// What an application applies.
primary_expr:
  IDENT                                                 { $$ = named_value(@1, $1); }
| primary_form
;

// The primary expressions but a lone identifier, which each level takes itself.
primary_form:
  value_literal                                         { $$ = value_expr::literal_expr{@1, $1}; }
| name_form                                             { $$ = value_expr::named_val{@1, $1}; }
| name "`"                                              { $$ = value_expr::pre_name{@2, $1}; }
| name "?"                                              { $$ = value_expr::input{@2, $1}; }
| "chaos"                                               { $$ = value_expr::chaos{@1}; }
| "skip"                                                { $$ = value_expr::skip{@1}; }
| "stop"                                                { $$ = value_expr::stop{@1}; }
| "swap"                                                { $$ = value_expr::swap{@1}; }
| opt_qualification "initialise"                        { $$ = value_expr::initialise{@2, $1}; }
| "(" value_expr ")"                                    { $$ = value_expr::bracket{@3, $2}; }
| "(" several_value_exprs ")"                           { $$ = value_expr::product{@3, $2}; }
| combinator "{" value_expr "|" set_limitation "}"      { $$ = value_expr::comprehended{@6, $1, $3, *$5}; }
| collection_expr
| structured_expr
;

collection_expr:
  "{" opt_value_exprs "}"                               { $$ = value_expr::enum_set{@3, $2}; }
| "{" value_expr ".." value_expr "}"                    { $$ = value_expr::ranged_set{@5, $2, $4}; }
| "{" value_expr "|" set_limitation "}"                 { $$ = value_expr::comp_set{@5, $2, *$4}; }
| "<." opt_value_exprs ".>"                             { $$ = value_expr::enum_list{@3, $2}; }
| "<." value_expr ".." value_expr ".>"                  { $$ = value_expr::ranged_list{@5, $2, $4}; }
| "<." value_expr "|" list_limitation ".>"              { $$ = value_expr::comp_list{@5, $2, *$4}; }
| "[" opt_maplets "]"                                   { $$ = value_expr::enum_map{@3, $2}; }
| "[" maplet "|" set_limitation "]"                     { $$ = value_expr::comp_map{@5, $2.only(), *$4}; }
;

structured_expr:
  "local" opt_decls "in" value_expr "end"               { $$ = value_expr::local_expr{@5, $2, $4}; }
| "let" let_defs "in" value_expr "end"                  { $$ = value_expr::let_expr{@5, $2, $4}; }
| "case" value_expr "of" case_branches "end"            { $$ = value_expr::case_expr{@5, $2, $4}; }
| "while" value_expr "do" value_expr "end"              { $$ = value_expr::while_expr{@5, $2, $4}; }
| "do" value_expr "until" value_expr "end"              { $$ = value_expr::until_expr{@5, $2, $4}; }
| "for" list_limitation "do" value_expr "end"           { $$ = value_expr::for_expr{@5, *$2, $4}; }
| "if" value_expr "then" value_expr opt_elsifs opt_else "end"
                                                        { $$ = value_expr::if_expr{@7, $2, $4, $5, $6}; }
;

%nterm <literal> value_literal;
value_literal:
  "(" ")"                                               { $$ = value_literal::unit{}; }
| "true"                                                { $$ = value_literal::bool_true{}; }
| "false"                                               { $$ = value_literal::bool_false{}; }
| INT_LIT                                               { $$ = value_literal::int_{$1}; }
| REAL_LIT                                              { $$ = value_literal::real{$1}; }
| TEXT_LIT
| CHAR_LIT                                              { $$ = value_literal::char_{$1}; }
;

// ---- The parts of value expressions

%nterm <values> opt_value_exprs value_exprs several_value_exprs;
// The alternatives of `value_exprs` itself, so that the list is one step from its items.
opt_value_exprs:
  %empty                                                { $$ = {}; }
| value_expr                                            { $$ = {$1}; }
| several_value_exprs
;

value_exprs:
  value_expr                                            { $$ = {$1}; }
| several_value_exprs
;

several_value_exprs:
  value_expr "," value_expr                             { $$ = Sequence($1).longer($3); }
| several_value_exprs "," value_expr                    { $$ = longer($1, @1, $3, @3, @$); }
;

// As `formal_groups`, the first group is read in one step with its list.
%nterm <actual_groups> actual_groups;
actual_groups:
  "(" opt_value_exprs ")"                               { $$ = ActualFunctionParameter{@3, $2}; }
| actual_groups actual_group                            { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <actual_groups> actual_group;
actual_group:
  "(" opt_value_exprs ")"                               { $$ = ActualFunctionParameter{@3, $2}; }
;

%nterm <maplets> opt_maplets maplets;
opt_maplets:
  %empty                                                { $$ = {}; }
| maplets
;

maplets:
  maplet
| maplets "," maplet                                    { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <maplets> maplet;
maplet:
  value_expr "+>" value_expr                            { $$ = ValueExprPair{$1, $3}; }
;

%nterm <set_limitation> set_limitation;
set_limitation:
  typings opt_restriction                               { $$ = make<SetLimitation>(@2, $1, $2); }
;

%nterm <list_limitation> list_limitation;
list_limitation:
  binding "in" value_expr opt_restriction               { $$ = make<ListLimitation>(@4, $1, $3, $4); }
;

%nterm <restriction> opt_restriction restriction;
opt_restriction:
  %empty                                                { $$ = {}; }
| restriction
;

restriction:
  ":-" value_expr                                       { $$ = Restriction{@2, $2}; }
;

%nterm <pre> opt_pre;
opt_pre:
  %empty                                                { $$ = {}; }
| "pre" concurrent_expr                                 { $$ = PreCondition{@2, $2}; }
;

%nterm <post> post;
post:
  opt_result_naming "post" concurrent_expr              { $$ = make<PostCondition>(@3, $1, $3); }
;

%nterm <naming> opt_result_naming;
opt_result_naming:
  %empty                                                { $$ = {}; }
| "as" binding                                          { $$ = ResultNaming{@2, $2}; }
;

%nterm <lambda_parameter> lambda_parameter;
lambda_parameter:
  single_typing                                         { $$ = lambda_parameter::s_typing{@1, $1}; }
| "(" opt_typings ")"                                   { $$ = lambda_parameter::l_typing{@3, $2}; }
;

%nterm <quantifier> quantifier;
quantifier:
  "all"                                                 { $$ = Quantifier::all; }
| "exists"                                              { $$ = Quantifier::exists; }
| "exists!"                                             { $$ = Quantifier::exists1; }
;

%nterm <let_defs> let_defs;
let_defs:
  let_def                                               { $$ = {$1}; }
| let_defs "," let_def                                  { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <let_def> let_def;
let_def:
  let_binding "=" value_expr                            { $$ = let_def::explicit_{@3, $1, $3}; }
| typing                                                { $$ = let_def::implicit{@1, $1, std::nullopt}; }
| single_typing restriction                             { $$ = let_def::implicit{@2, $1, $2}; }
;

%nterm <let_binding> let_binding;
let_binding:
  binding                                               { $$ = let_binding::binding{@1, $1}; }
| record_pattern                                        { $$ = let_binding::pattern{@1, $1}; }
| list_pattern                                          { $$ = let_binding::pattern{@1, $1}; }
;

%nterm <elsifs> opt_elsifs elsifs;
opt_elsifs:
  %empty                                                { $$ = {}; }
| elsifs
;

elsifs:
  elsif
| elsifs elsif                                          { $$ = longer($1, @1, $2, @2, @$); }
;

%nterm <elsifs> elsif;
elsif:
  "elsif" value_expr "then" value_expr                  { $$ = ElsifBranch{@4, $2, $4}; }
;

%nterm <else_branch> opt_else;
opt_else:
  %empty                                                { $$ = {}; }
| "else" value_expr                                     { $$ = ElseBranch{@2, $2}; }
;

%nterm <case_branches> case_branches;
case_branches:
  case_branch
| case_branches "," case_branch                         { $$ = longer($1, @1, $3, @3, @$); }
;

%nterm <case_branches> case_branch;
case_branch:
  case_pattern "->" value_expr                          { $$ = CaseBranch{@3, $1, $3}; }
;

// ---- Bindings and typings

%nterm <binding> binding;
binding:
  IDENT                                                 { $$ = binding::single{@1, *$1}; }
| op                                                    { $$ = binding::single{@1, *$1}; }
| "(" several_bindings ")"                              { $$ = binding::product{@3, $2}; }
;

%nterm <bindings> opt_bindings several_bindings;
// One step from its items, as `opt_value_exprs`.
opt_bindings:
  %empty                                                { $$ = {}; }
| binding                                               { $$ = {$1}; }
| several_bindings
;

several_bindings:
  binding "," binding                                   { $$ = Sequence($1).longer($3); }
| several_bindings "," binding                          { $$ = longer($1, @1, $3, @3, @$); }
;

// A typing of one binding is read as `single_typing` is, in one step.
%nterm <typing> typing single_typing;
typing:
  binding ":" type_expr                                 { $$ = typing::single{@3, $1, $3}; }
| several_bindings ":" type_expr                        { $$ = typing::multiple{@3, $1, $3}; }
;

single_typing:
  binding ":" type_expr                                 { $$ = typing::single{@3, $1, $3}; }
;

%nterm <typings> opt_typings typings;
opt_typings:
  %empty                                                { $$ = {}; }
| typings
;

typings:
  typing                                                { $$ = {$1}; }
| typings "," typing                                    { $$ = longer($1, @1, $3, @3, @$); }
;

// ---- Patterns

// At the top a name is matched. Inside another pattern it binds, unless `=` stands before it.
%nterm <pattern> case_pattern inner_pattern nameless_pattern record_pattern list_pattern;
case_pattern:
  nameless_pattern
| name                                                  { $$ = pattern::name_pattern{@1, $1}; }
;

inner_pattern:
  nameless_pattern
| id_or_op                                              { $$ = pattern::id_pattern{@1, $1}; }
| "=" name                                              { $$ = pattern::name_pattern{@2, $2}; }
;

nameless_pattern:
  value_literal                                         { $$ = pattern::literal_pattern{@1, $1}; }
| "_"                                                   { $$ = pattern::wildcard_pattern{@1}; }
| "(" several_inner_patterns ")"                        { $$ = pattern::product_pattern{@3, $2}; }
| record_pattern
| list_pattern
;

record_pattern:
  name "(" inner_patterns ")"                           { $$ = pattern::record_pattern{@4, $1, $3}; }
;

list_pattern:
  enumerated_patterns                                   { $$ = pattern::enum_list{@1, $1}; }
| enumerated_patterns "^" inner_pattern                 { $$ = pattern::conc_list{@3, $1, $3}; }
;

%nterm <patterns> enumerated_patterns opt_inner_patterns inner_patterns several_inner_patterns;
enumerated_patterns:
  "<." opt_inner_patterns ".>"                          { $$ = $2; }
;

opt_inner_patterns:
  %empty                                                { $$ = {}; }
| inner_patterns
;

inner_patterns:
  inner_pattern                                         { $$ = {$1}; }
| several_inner_patterns
;

several_inner_patterns:
  inner_pattern "," inner_pattern                       { $$ = Sequence($1).longer($3); }
| several_inner_patterns "," inner_pattern              { $$ = longer($1, @1, $3, @3, @$); }
;

// ---- Names

%nterm <name> name name_form;
// Where a lone identifier is most often met, the rule takes it as an IDENT, and the other names as a `name_form`.
name:
  IDENT                                                 { $$ = name::name{@1, *$1}; }
| name_form
;

name_form:
  "(" op ")"                                            { $$ = name::name{@3, *$2}; }
| qualifier IDENT                                       { $$ = name::qual_name{@2, $1, *$2}; }
| qualifier "(" op ")"                                  { $$ = name::qual_name{@4, $1, *$3}; }
;

%nterm <object> qualifier;
qualifier:
  object_expr "."                                       { $$ = $1; }
;

%nterm <qualification> opt_qualification;
opt_qualification:
  %empty                                                { $$ = {}; }
| qualifier                                             { $$ = $1; }
;

%nterm <id> id_or_op;
id_or_op:
  IDENT                                                 { $$ = *$1; }
| op                                                    { $$ = *$1; }
;

%nterm <idents> several_idents;
several_idents:
  IDENT "," IDENT                                       { $$ = Sequence(*$1).longer(*$3); }
| several_idents "," IDENT                              { $$ = longer($1, @1, *$3, @3, @$); }
;

// ---- Operators. Each is a phrase, not a token of the rule that uses it, so `a + b` is located at `a`.

%nterm <op> op infix_op relation_op add_level_op sign_op mult_op power_op prefix_op;
op: infix_op | sign_op | prefix_op;

infix_op: relation_op | add_level_op | mult_op | power_op;

relation_op:
  "="                                                   { $$ = Op::eq; }
| "~="                                                  { $$ = Op::neq; }
| "=="                                                  { $$ = Op::eqeq; }
| ">"                                                   { $$ = Op::gt; }
| "<"                                                   { $$ = Op::lt; }
| ">="                                                  { $$ = Op::ge; }
| "<="                                                  { $$ = Op::le; }
| ">>"                                                  { $$ = Op::supset; }
| "<<"                                                  { $$ = Op::subset; }
| ">>="                                                 { $$ = Op::supseteq; }
| "<<="                                                 { $$ = Op::subseteq; }
| "isin"                                                { $$ = Op::isin; }
| "~isin"                                               { $$ = Op::notisin; }
;

add_level_op:
  "\\"                                                  { $$ = Op::rem; }
| "^"                                                   { $$ = Op::caret; }
| "union"                                               { $$ = Op::union_; }
| "!!"                                                  { $$ = Op::override; }
;

sign_op:
  "+"                                                   { $$ = Op::plus; }
| "-"                                                   { $$ = Op::minus; }
;

mult_op:
  "*"                                                   { $$ = Op::mult; }
| "/"                                                   { $$ = Op::div; }
| "#"                                                   { $$ = Op::hash; }
| "inter"                                               { $$ = Op::inter; }
;

power_op:
  "**"                                                  { $$ = Op::exp; }
;

prefix_op:
  "abs"                                                 { $$ = Op::abs; }
| "int"                                                 { $$ = Op::int_; }
| "real"                                                { $$ = Op::real; }
| "card"                                                { $$ = Op::card; }
| "len"                                                 { $$ = Op::len; }
| "inds"                                                { $$ = Op::inds; }
| "elems"                                               { $$ = Op::elems; }
| "hd"                                                  { $$ = Op::hd; }
| "tl"                                                  { $$ = Op::tl; }
| "dom"                                                 { $$ = Op::dom; }
| "rng"                                                 { $$ = Op::rng; }
| "wait"                                                { $$ = Op::wait; }
;

%nterm <connective> implies_op or_op and_op;
implies_op:
  "=>"                                                  { $$ = LogicalConnective::implies; }
;

or_op:
  "\\/"                                                 { $$ = LogicalConnective::or_; }
;

and_op:
  "/\\"                                                 { $$ = LogicalConnective::and_; }
;

%nterm <combinator> combinator concurrency_op sequence_op;
combinator: concurrency_op | sequence_op;

concurrency_op:
  "|=|"                                                 { $$ = Combinator::ext_choice; }
| "|^|"                                                 { $$ = Combinator::int_choice; }
| "||"                                                  { $$ = Combinator::parallel; }
| "++"                                                  { $$ = Combinator::interlock; }
;

sequence_op:
  ";"                                                   { $$ = Combinator::sequence; }
;

%%

static ValueLiteral text_literal(const Token& token) {
  return value_literal::text{keep_text(token.text.substr(1, token.text.size() - 2))};
}

// Every file ends with END_OF_FILE, and each but the first begins with NEXT_FILE.
static int yylex(YYSTYPE* value, Location* location, Reader& reader) {
  const Token token = reader.scan_token();
  *location = {token.pos.point, 0, token.kind == TokenKind::fixed};
  switch (token.kind) {
    case TokenKind::fixed: return token.code;
    case TokenKind::identifier: value->ident = token.ident; return IDENT;
    case TokenKind::int_literal: value->ident = token.ident; return INT_LIT;
    case TokenKind::real_literal: value->ident = token.ident; return REAL_LIT;
    case TokenKind::text_literal: value->literal = text_literal(token); return TEXT_LIT;
    case TokenKind::char_literal: value->code = token.code; return CHAR_LIT;
    case TokenKind::file_path: value->context_item = reader.module_file(token.text); return FILE_PATH;
    default:
      if (!reader.told_end_of_file()) return END_OF_FILE;
      return reader.open_next_file() ? NEXT_FILE : YYEOF;
  }
}

static void yyerror(const Location*, Reader& reader, Specification&, std::string_view message) {
  if (message == "memory exhausted") reader.stack_overflow();
  reader.syntax_error("parse error");
}

// Bison numbers the tokens in quotes after those that are declared, and lists each as it is written above.
std::vector<FixedToken> vek::fixed_tokens() {
  std::vector<FixedToken> tokens;
  for (int code = CHAR_LIT + 1; code < YYNTOKENS; ++code) {
    std::string text;
    for (const char* c = yytname[code] + 1; *c != '"'; ++c) text += *c == '\\' ? *++c : *c;
    tokens.push_back({text, code});
  }
  return tokens;
}

Specification vek::parse_source(SourceFiles& files, PositionTable& positions, Diagnostics& diagnostics,
                                const ParseSettings& settings) {
  Reader reader(files, positions, diagnostics, settings);
  Specification result;
  yyparse(reader, result);
  return result;
}
