// The term types, each with the list of its constructors. They refer to each other in every direction, so they are
// all declared here; the constructors' fields are in the header of their topic.
#pragma once

#include "ast/term.h"

namespace vek {

// clang-format off
namespace lib_module { struct scheme; struct object; struct theory; struct devt_relation; }
// Each term type is a struct derived from Term, and `using Term::Term` inherits the converting
// constructor, so a `lib_module::scheme` value turns into a LibModule directly. Declared
// constructors are enough here because a term holds only a pointer to its node. Building a term,
// reading its fields or matching on it needs the full definitions. A constructor's place in the
// list is its tag: scheme 0, object 1, theory 2, devt_relation 3.
struct LibModule : Term<lib_module::scheme, lib_module::object, lib_module::theory, lib_module::devt_relation> {
  using Term::Term;
};

namespace class_ { struct basic; struct extend; struct hide; struct rename; struct with; struct instantiation; }
// The table that `match` jumps through is built from this same list, so tags and cases stay in
// step when a constructor is added or moved. A `match` without a default case stops compiling
// until it handles the new one.
struct Class : Term<class_::basic, class_::extend, class_::hide, class_::rename, class_::with, class_::instantiation> {
  using Term::Term;
};

namespace defined_item { struct def_name; struct disamb; }
// The first constructor, here def_name, gives a `match` its result type unless the caller names
// one, so swapping the two can change what such a match returns.
struct DefinedItem : Term<defined_item::def_name, defined_item::disamb> { using Term::Term; };

namespace decl {
struct type_decl; struct value_decl; struct variable_decl; struct channel_decl; struct object_decl; struct axiom_decl;
}
// Declarations also occur inside value expressions: local_expr and env_local each hold a list of
// them.
struct Decl : Term<decl::type_decl, decl::value_decl, decl::variable_decl, decl::channel_decl, decl::object_decl,
    decl::axiom_decl> {
  using Term::Term;
};

namespace type_def { struct sort; struct abbrev; struct variant; struct record; struct union_; }
// The namespaces keep equal names apart: type_def::sort and type_definition::sort are different
// types, and a TypeDef accepts only the first.
struct TypeDef : Term<type_def::sort, type_def::abbrev, type_def::variant, type_def::record, type_def::union_> {
  using Term::Term;
};

namespace value_def { struct typing; struct exp_val; struct imp_val; struct exp_fun; struct imp_fun; }
struct ValueDef : Term<value_def::typing, value_def::exp_val, value_def::imp_val, value_def::exp_fun,
    value_def::imp_fun> {
  using Term::Term;
};

namespace variable_def { struct single; struct multiple; }
// Term's `requires` clause rejects channel_def::single here at compile time, although ChannelDef
// has constructors of the same names.
struct VariableDef : Term<variable_def::single, variable_def::multiple> { using Term::Term; };

namespace channel_def { struct single; struct multiple; }
struct ChannelDef : Term<channel_def::single, channel_def::multiple> { using Term::Term; };

namespace object_expr {
struct obj_name; struct obj_appl; struct obj_array; struct obj_fit; struct obj_occ; struct qual_occ;
}
// An obj_occ is built from a position and an ObjectId; instantiate_type_for_object makes one to
// qualify an `any` access.
struct ObjectExpr : Term<object_expr::obj_name, object_expr::obj_appl, object_expr::obj_array, object_expr::obj_fit,
    object_expr::obj_occ, object_expr::qual_occ> {
  using Term::Term;
};

namespace type_expr {
struct unit; struct bool_; struct int_; struct nat; struct real; struct text; struct char_; struct time; struct defined;
struct named_type; struct product; struct fin_set; struct infin_set; struct fin_list; struct infin_list; struct fin_map;
struct infin_map; struct function; struct fun; struct subtype; struct bracket; struct any; struct none; struct poly;
}
// Written and checked forms share this list: checking turns named_type into defined and function
// into fun, so a test for `fun` is false for a `function`. Constructors without fields, such as
// unit and any, have one shared node each, so two `int_` types are always the same node. The 24
// tags run from unit 0 to poly 23; a tag is one byte, which limits a list to 256 constructors.
struct TypeExpr : Term<type_expr::unit, type_expr::bool_, type_expr::int_, type_expr::nat, type_expr::real,
    type_expr::text, type_expr::char_, type_expr::time, type_expr::defined, type_expr::named_type, type_expr::product,
    type_expr::fin_set, type_expr::infin_set, type_expr::fin_list, type_expr::infin_list, type_expr::fin_map,
    type_expr::infin_map, type_expr::function, type_expr::fun, type_expr::subtype, type_expr::bracket, type_expr::any,
    type_expr::none, type_expr::poly> {
  using Term::Term;
};

namespace access {
struct named_access; struct enumerated_access; struct completed_access; struct comprehended_access;
}
// enumerated_access and comprehended_access contain accesses themselves, so a full walk has to
// recurse.
struct Access : Term<access::named_access, access::enumerated_access, access::completed_access,
    access::comprehended_access> {
  using Term::Term;
};

namespace resolved_access { struct free; struct any; struct qualany; struct variable; struct channel; }
// free and any have no fields and so share one node each, memo byte included. The other three
// allocate a node each time they are built, so equal accesses may still fail same_node.
struct ResolvedAccess : Term<resolved_access::free, resolved_access::any, resolved_access::qualany,
    resolved_access::variable, resolved_access::channel> {
  using Term::Term;
};

namespace value_expr {
struct literal_expr; struct named_val; struct pre_name; struct chaos; struct skip; struct stop; struct swap;
struct product; struct ranged_set; struct enum_set; struct comp_set; struct ranged_list; struct enum_list;
struct comp_list; struct enum_map; struct comp_map; struct function; struct application; struct quantified;
struct equivalence; struct post; struct disamb; struct bracket; struct ax_infix; struct val_infix; struct stmt_infix;
struct always; struct ax_prefix; struct val_prefix; struct comprehended; struct initialise; struct assignment;
struct input; struct output; struct local_expr; struct let_expr; struct if_expr; struct case_expr; struct while_expr;
struct until_expr; struct for_expr; struct class_scope_expr; struct implementation_relation; struct implementation_expr;
struct val_occ; struct var_occ; struct pre_occ; struct infix_occ; struct prefix_occ; struct ass_occ; struct input_occ;
struct output_occ; struct env_local; struct no_val; struct cc_expr;
}
// chaos, skip, stop and swap carry a position, so each one built gets its own node; no_val alone
// is empty and shared. The tags run from literal_expr 0 to cc_expr 54. From val_occ on, the
// constructors are made after parsing, so code that runs on resolved expressions must expect
// val_occ or var_occ where named_val was written.
struct ValueExpr : Term<value_expr::literal_expr, value_expr::named_val, value_expr::pre_name, value_expr::chaos,
    value_expr::skip, value_expr::stop, value_expr::swap, value_expr::product, value_expr::ranged_set,
    value_expr::enum_set, value_expr::comp_set, value_expr::ranged_list, value_expr::enum_list, value_expr::comp_list,
    value_expr::enum_map, value_expr::comp_map, value_expr::function, value_expr::application, value_expr::quantified,
    value_expr::equivalence, value_expr::post, value_expr::disamb, value_expr::bracket, value_expr::ax_infix,
    value_expr::val_infix, value_expr::stmt_infix, value_expr::always, value_expr::ax_prefix, value_expr::val_prefix,
    value_expr::comprehended, value_expr::initialise, value_expr::assignment, value_expr::input, value_expr::output,
    value_expr::local_expr, value_expr::let_expr, value_expr::if_expr, value_expr::case_expr, value_expr::while_expr,
    value_expr::until_expr, value_expr::for_expr, value_expr::class_scope_expr, value_expr::implementation_relation,
    value_expr::implementation_expr, value_expr::val_occ, value_expr::var_occ, value_expr::pre_occ,
    value_expr::infix_occ, value_expr::prefix_occ, value_expr::ass_occ, value_expr::input_occ, value_expr::output_occ,
    value_expr::env_local, value_expr::no_val, value_expr::cc_expr> {
  using Term::Term;
};

namespace value_literal {
struct unit; struct bool_true; struct bool_false; struct int_; struct real; struct text; struct char_;
}
// True and false are separate constructors, so `is<value_literal::bool_true>()` decides by the tag
// alone, with no field to read.
struct ValueLiteral : Term<value_literal::unit, value_literal::bool_true, value_literal::bool_false,
    value_literal::int_, value_literal::real, value_literal::text, value_literal::char_> {
  using Term::Term;
};

namespace lambda_parameter { struct l_typing; struct s_typing; }
// An l_typing may hold no typings at all, for `()`, while an s_typing has exactly one.
struct LambdaParameter : Term<lambda_parameter::l_typing, lambda_parameter::s_typing> { using Term::Term; };

namespace let_def { struct explicit_; struct implicit; }
struct LetDef : Term<let_def::explicit_, let_def::implicit> { using Term::Term; };

namespace let_binding { struct binding; struct pattern; }
// The constructors only wrap a Binding or a Pattern with a position; the inner term has to be
// matched in turn.
struct LetBinding : Term<let_binding::binding, let_binding::pattern> { using Term::Term; };

namespace binding { struct single; struct product; }
struct Binding : Term<binding::single, binding::product> { using Term::Term; };

namespace typing { struct single; struct multiple; }
struct Typing : Term<typing::single, typing::multiple> { using Term::Term; };

namespace pattern {
struct literal_pattern; struct name_pattern; struct record_pattern; struct id_pattern; struct wildcard_pattern;
struct product_pattern; struct enum_list; struct conc_list; struct name_occ_pattern; struct record_occ_pattern;
}
// Resolution makes the last two: name_occ_pattern and record_occ_pattern hold a ValueId where
// name_pattern and record_pattern hold a Name.
struct Pattern : Term<pattern::literal_pattern, pattern::name_pattern, pattern::record_pattern, pattern::id_pattern,
    pattern::wildcard_pattern, pattern::product_pattern, pattern::enum_list, pattern::conc_list,
    pattern::name_occ_pattern, pattern::record_occ_pattern> {
  using Term::Term;
};

namespace name { struct name; struct qual_name; }
struct Name : Term<name::name, name::qual_name> { using Term::Term; };

namespace type_definition { struct undef_type; struct sort; struct abbrev; }
struct TypeDefinition : Term<type_definition::undef_type, type_definition::sort, type_definition::abbrev> {
  using Term::Term;
};

namespace value_definition { struct no_def; struct expl_val; struct impl_val; struct expl_fun; struct impl_fun; }
struct ValueDefinition : Term<value_definition::no_def, value_definition::expl_val, value_definition::impl_val,
    value_definition::expl_fun, value_definition::impl_fun> {
  using Term::Term;
};

namespace class_env { struct basic_env; struct extend_env; struct instantiation_env; }
// Copying a ClassEnv copies only the pointer, so a memo byte set through one copy is seen through
// all copies of that term.
struct ClassEnv : Term<class_env::basic_env, class_env::extend_env, class_env::instantiation_env> { using Term::Term; };
// clang-format on

// The table entries (ast/entries.h). A term refers to one by its address, which is also its identity.
using TypeId = struct TypeEntry*;
using ValueId = struct ValueEntry*;
using VariableId = struct VariableEntry*;
using ChannelId = struct ChannelEntry*;
using SchemeId = struct SchemeEntry*;
using ObjectId = struct ObjectEntry*;
using AxiomId = struct AxiomEntry*;

}  // namespace vek
