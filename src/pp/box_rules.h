// The box of every kind of term. Read in order, the texts of a parsed term's box spell its tokens, which is what lets
// comment keeping find its way in the source.
#pragma once

#include "ast/ast.h"
#include "pp/box.h"

namespace vek {

// The box that a deferred box stands for; any other box as it is.
Box expand_deferred(Box box);

// ---- Modules, classes and objects

Box box_modules(LibModule module);
Box box_inner_object_def(const ObjectDef& def);
Box box_class_expr(Class class_expr);
Box box_object_expr(ObjectExpr object);

// ---- Declarations

// With a blank line between every two.
Boxes box_decls(List<Decl> decls);
Box box_axiom_def(const AxiomDef& def);

// ---- Types

Box box_type_expr(TypeExpr type);

// ---- Value expressions

Box box_value_expr(ValueExpr value);
Boxes box_value_exprs(List<ValueExpr> values);
Box box_restriction(const OptRestriction& restriction);
Box box_set_limitation(const SetLimitation& limitation);

// `left is right pre c` and `left as x post c pre d`, as expressions and as function definitions.
Box box_equivalence(Box left, ValueExpr right, const OptPreCondition& pre);
Box box_post(Box left, const PostCondition& post, const OptPreCondition& pre);

// ---- Operators

// In brackets unless its precedence is below the level.
Box box_operand(ValueExpr operand, int level);

Box box_operation(const value_expr::ax_infix& e);
Box box_operation(const value_expr::val_infix& e);
Box box_operation(const value_expr::stmt_infix& e);
Box box_operation(const value_expr::infix_occ& e);
Box box_operation(const value_expr::ax_prefix& e);
Box box_operation(const value_expr::val_prefix& e);
Box box_operation(const value_expr::prefix_occ& e);

// ---- Names, bindings and patterns

Box box_name(Name name);
Box box_qualified_name(OptQualification qualification, Box name);

// An entry that is written without a qualifier is shown with the objects around it.
OptQualification effective_qualification(OptQualification written, ObjectChain enclosing_objects);
Box box_entry_name(IdOrOp name, OptQualification written, ObjectChain enclosing_objects);

// The name in a resolved type, value expression or pattern.
template <class Occurrence>
Box box_occurrence(const Occurrence& occurrence) {
  return box_entry_name(occurrence.id->name, occurrence.qualification, enclosing_objects(occurrence.id));
}

Box box_binding(Binding binding);
Boxes box_bindings(List<Binding> bindings);
Box box_typing(Typing typing);
Boxes box_typings(List<Typing> typings);
Box box_pattern(Pattern pattern);

}  // namespace vek
