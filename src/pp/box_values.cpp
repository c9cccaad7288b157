// The boxes of value expressions: one `box_value` for each constructor, or for each family of them.
#include "pp/box_rules.h"
#include "pp/texts.h"
#include "print/operators.h"
#include "print/precedence.h"

namespace vek {
namespace {

using namespace value_expr;

// Adds no brackets, so it suits places where a keyword or separator already bounds the value.
// Where precedence matters, box_operand is used instead.
Box indented(ValueExpr value) { return indent(box_value_expr(value)); }

// ---- Atoms and names

Box box_value(const literal_expr& e) { return literal_text(e.literal); }
Box box_value(const chaos&) { return "chaos"; }
Box box_value(const skip&) { return "skip"; }
Box box_value(const stop&) { return "stop"; }
Box box_value(const swap&) { return "swap"; }
Box box_value(const no_val&) { return "??"; }
Box box_value(const initialise& e) { return box_qualified_name(e.qualification, "initialise"); }

// The value, variable or channel that an expression names, before or after resolution.
template <class Named>
Box box_subject(const Named& e) {
  // An unresolved expression has a `name` member, a resolved one an `id` and a qualification. The
  // test runs at compile time, and the branch not taken is never instantiated, so neither kind
  // needs the members of the other.
  if constexpr (requires { e.name; })
    return box_name(e.name);
  else
    return box_occurrence(e);
}

Box box_value(const OneOf<named_val, val_occ, var_occ> auto& e) { return box_subject(e); }
Box box_value(const OneOf<pre_name, pre_occ> auto& e) { return h_box({box_subject(e), "`"}); }
Box box_value(const OneOf<input, input_occ> auto& e) { return h_box({box_subject(e), "?"}); }

Box box_value(const OneOf<assignment, ass_occ> auto& e) {
  // The value is bracketed unless its precedence is below assigned_level, which output uses too.
  return hv_box({box_subject(e), box_operand(e.value, assigned_level)}, " := ");
}

Box box_value(const OneOf<output, output_occ> auto& e) {
  return hv_box({box_subject(e), box_operand(e.value, assigned_level)}, "!");
}

// ---- Products and collections

Box box_list_limitation(const ListLimitation& limitation) {
  const Box range = hv_box({box_binding(limitation.binding), box_value_expr(limitation.list)}, " in ");
  // The restriction is optional: `x in l` without one, `x in l :- p` with it. The test has to come
  // before box_restriction, which does not accept an absent restriction.
  return limitation.restriction ? hv_box({range, indent(box_restriction(limitation.restriction))}, " :- ") : range;
}

Box box_value_expr_pair(const ValueExprPair& pair) {
  return hv_box(box_value_exprs({pair.domain, pair.range}), " +> ");
}

Box box_value(const bracket& e) { return bracketed(box_value_expr(e.value)); }
Box box_value(const product& e) { return hv_box("(", box_value_exprs(e.components), ", ", ")"); }
Box box_value(const ranged_set& e) { return hv_box("{", box_value_exprs({e.low, e.high}), " .. ", "}"); }
Box box_value(const ranged_list& e) { return hv_box("<.", box_value_exprs({e.low, e.high}), " .. ", ".>"); }
Box box_value(const enum_set& e) { return hv_box("{", box_value_exprs(e.elements), ", ", "}"); }
Box box_value(const enum_list& e) { return hv_box("<.", box_value_exprs(e.elements), ", ", ".>"); }
Box box_value(const enum_map& e) { return hv_box("[", map_list(e.pairs, box_value_expr_pair), ", ", "]"); }

Box box_value(const comp_set& e) {
  return hv_box("{", {box_value_expr(e.element), box_set_limitation(e.limitation)}, " | ", "}");
}

Box box_value(const comp_list& e) {
  return hv_box("<.", {box_value_expr(e.element), box_list_limitation(e.limitation)}, " | ", ".>");
}

Box box_value(const comp_map& e) {
  return hv_box("[", {box_value_expr_pair(e.pair), box_set_limitation(e.limitation)}, " | ", "]");
}

Box box_value(const comprehended& e) {
  // The element gets a box of its own that opens with `{ `, and the brace is closed by the outer
  // box. The combinator text thus stands directly before the brace, and the whole reads as the
  // combinator followed by `{ e | x : T }`.
  const Box element = h_box("{ ", {box_value_expr(e.value)}, "", "");
  return hv_box(combinator_text(e.combinator), {element, box_set_limitation(e.limitation)}, " | ", " }");
}

// ---- Functions and operators

Box box_lambda_parameter(LambdaParameter parameter) {
  // A list of typings is bracketed even if it holds just one, while a single typing stands bare:
  // `-\(x : T) :- e` against `-\x : T :- e`.
  return parameter.match(
      [](const lambda_parameter::l_typing& p) { return hv_box("(", box_typings(p.typings), ", ", ")"); },
      [](const lambda_parameter::s_typing& p) { return box_typing(p.typing); });
}

Box box_value(const function& e) {
  return hov_box("-\\", {box_lambda_parameter(e.parameter), indented(e.body)}, " :- ", "");
}

Box box_actual_parameter(const ActualFunctionParameter& group) {
  return argument_list("(", box_value_exprs(group.arguments), ")");
}

Box box_value(const application& e) {
  // Each argument group has its own brackets, so a curried call keeps its shape: `f(a)(b)` has two
  // groups and `f(a, b)` one. The function is boxed as an operand, since a compound one needs
  // brackets to keep the arguments from applying to its last part.
  return hv_box(map_list(e.groups, box_actual_parameter).prepended(box_operand(e.function, applied_level)));
}

Box box_value(const OneOf<ax_infix, val_infix, stmt_infix, infix_occ, ax_prefix, val_prefix, prefix_occ> auto& e) {
  return box_operation(e);
}

Box box_value(const disamb& e) {
  // Only the value may need brackets; the type is taken as it is.
  return hv_box({box_operand(e.value, prefix_operand_level), box_type_expr(e.type)}, " : ");
}

// ---- Assertions

Box with_pre_condition(Box assertion, const OptPreCondition& pre) {
  // Without a pre-condition the assertion is boxed alone. With one, `pre` and its condition share
  // an inner box, so that the keyword is kept with its condition when the outer box breaks.
  if (!pre) return hov_box({assertion}, " ");
  return hov_box({assertion, hv_box({"pre", indent(box_operand(pre->condition, pre_condition_level))}, " ")}, " ");
}

// The left side is boxed here, with brackets as its precedence asks, because box_equivalence takes
// a finished box. That lets a caller pass something that is not a value expression. The next
// function does the same for box_post.
Box box_value(const equivalence& e) { return box_equivalence(box_operand(e.left, equivalence_level), e.right, e.pre); }
Box box_value(const post& e) { return box_post(box_operand(e.value, equivalence_level), e.post, e.pre); }
Box box_value(const always& e) { return hv_box({"always ", indented(e.value)}); }

Box box_value(const quantified& e) {
  // The head ends in `:-` and the restriction follows, as in `all x : T, y : U :- p`. The
  // restriction must be present, since box_restriction is called without a test.
  const Box head = clause(quantifier_text(e.quantifier), comma_list(box_typings(e.typings)), ":-");
  return hov_box({head, indent(box_restriction(e.restriction))}, " ");
}

Box box_value(const class_scope_expr& e) {
  return hov_box({clause("in", box_class_expr(e.class_expr), "|-"), indented(e.body)}, " ");
}

Box box_value(const implementation_relation& e) {
  return hv_box("|- ", {box_class_expr(e.implementing), box_class_expr(e.implemented)}, " {= ", "");
}

Box box_value(const implementation_expr& e) {
  return hv_box("|- ", {box_object_expr(e.implementing), box_object_expr(e.implemented)}, " [= ", "");
}

// The label has a line of its own above the condition. It takes the position of the expression
// along with its text.
Box box_value(const cc_expr& e) { return v_box({box::label{e.pos, e.label}, box_value_expr(e.condition)}); }

// ---- Structured expressions

Box block(Box head, ValueExpr body) { return clause(head, box_value_expr(body), "end"); }

Box box_value(const OneOf<local_expr, env_local> auto& e) {
  // Declarations are stacked between `local` and `in`, and the body closes with `end`: `local d in
  // e end`.
  return v_box({"local", indent(v_box(box_decls(e.decls))), block("in", e.body)}, " ");
}

Box box_let_binding(LetBinding left) {
  return left.match([](const let_binding::binding& b) { return box_binding(b.binding); },
                    [](const let_binding::pattern& p) { return box_pattern(p.pattern); });
}

Box with_restriction(Box typings, const OptRestriction& restriction) {
  // An absent restriction leaves the typings as they are, with no `:-` after them. Implicit let
  // definitions and set limitations both rely on this test.
  return restriction ? hov_box({typings, indent(box_restriction(restriction))}, " :- ") : typings;
}

Box box_let_def(LetDef def) {
  return def.match(
      [](const let_def::explicit_& d) { return hv_box({box_let_binding(d.left), indented(d.value)}, " = "); },
      [](const let_def::implicit& d) { return with_restriction(box_typing(d.typing), d.restriction); });
}

Box box_value(const let_expr& e) {
  // The definitions are joined by commas inside the `let` and `in` clause, which then heads a
  // block: `let x = 1, y = 2 in e end`.
  return block(clause("let", hov_box(map_list(e.defs, box_let_def), ", "), "in"), e.body);
}

Box box_if_part(Box keyword, ValueExpr value) { return hov_box({keyword, indented(value)}); }

Box box_value(const if_expr& e) {
  ListBuilder<Box> parts;
  // The condition and its `then` part form one box, so that they can share a line even if the
  // whole expression is broken over several.
  parts.push_back(hov_box({box_if_part("if ", e.condition), box_if_part("then ", e.then)}, " "));
  for (const ElsifBranch& branch : e.elsifs)
    parts.push_back(
        hov_box({box_if_part("elsif ", branch.condition), indent(box_if_part("then ", branch.value))}, " "));
  // The else part is optional, and `end` is added last in either case. `if a then b elsif c then d
  // else e end` makes four parts: `if a then b`, `elsif c then d`, `else e` and `end`. Without the
  // elsif and else there are two.
  if (e.else_) parts.push_back(box_if_part("else ", e.else_->value));
  return hov_box(parts.finish({"end"}), " ");
}

Box box_case_branch(const CaseBranch& branch) {
  return hov_box({box_pattern(branch.pattern), indented(branch.value)}, " -> ");
}

Box box_value(const case_expr& e) {
  // The comma has no blank after it because each branch starts a new line.
  const Box branches = v_box(map_list(e.branches, box_case_branch), ",");
  return v_box({clause("case", box_value_expr(e.selector), "of"), indent(branches), "end"});
}

Box box_value(const while_expr& e) { return block(clause("while", box_value_expr(e.condition), "do"), e.body); }
// Here the condition comes after the body, so the block sits at the end: `do b until c end`. The
// other loops put their condition or limitation in the head.
Box box_value(const until_expr& e) { return clause("do", box_value_expr(e.body), block("until", e.condition)); }
Box box_value(const for_expr& e) { return block(clause("for", box_list_limitation(e.limitation), "do"), e.body); }

}  // namespace

Box box_value_expr(ValueExpr value) {
  // Overload resolution picks the box_value for the constructor, so a constructor without a
  // matching overload does not compile. The overloads call back into this function for the values
  // inside them.
  return value.match([](const auto& e) { return box_value(e); });
}

Boxes box_value_exprs(List<ValueExpr> values) { return map_list(values, box_value_expr); }

Box box_restriction(const OptRestriction& restriction) {
  // Callers with an optional restriction must test it first, as with_restriction does. Quantified
  // expressions and subtypes call this directly and so need one to be present.
  if (!restriction) no_rule_applicable();
  return box_value_expr(restriction->condition);
}

Box box_set_limitation(const SetLimitation& limitation) {
  return with_restriction(comma_list(box_typings(limitation.typings)), limitation.restriction);
}

Box box_equivalence(Box left, ValueExpr right, const OptPreCondition& pre) {
  // The right side is an operand of `is`, so it is bracketed unless its precedence is below
  // equivalence_level. The pre-condition is put around the finished equivalence: `l is r pre c`.
  return with_pre_condition(hov_box({left, indent(box_operand(right, equivalence_level))}, " is "), pre);
}

Box box_post(Box left, const PostCondition& post, const OptPreCondition& pre) {
  // With a result name the keywords read `as x post`, without one just `post`. They are joined to
  // the left side before the condition is added, so that a break tends to fall in front of the
  // condition.
  const Box keywords = post.naming ? clause("as", box_binding(post.naming->binding), "post") : "post";
  return with_pre_condition(hov_box({hov_box({left, indent(keywords)}, " "), indented(post.condition)}, " "), pre);
}

}  // namespace vek
