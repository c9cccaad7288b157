/*
 * Writes value expressions, patterns, literals and conditions as specification text. An expression
 * goes to a visitor that writes the symbols of its own node and streams its parts, which come back
 * through the same operator until literals and names are reached. Patterns take a route of their
 * own, because a name in them is written differently at the top and inside another pattern.
 * Restrictions, pre-conditions and post-conditions begin with their own space and keyword, so the
 * code around them adds no separator and a missing one leaves no trace.
 */
#include "print/operators.h"
#include "print/pieces.h"
#include "print/precedence.h"
#include "print/render.h"

namespace vek {
namespace {

using namespace value_expr;

// ---- Patterns

// Inside another pattern a bare name binds, so one that is matched is written `=name`.
enum class Place { top, inner };

// `place` tells where `whole` stands, and matters only to names that are matched. A name pattern
// `a` is written `a` at the top, but `r(=a)` as a part of the record pattern `r`, while an
// `id_pattern` is written without `=` in both places.
void write_pattern(std::ostream& out, Pattern whole, Place place) {
  const std::string_view equals = place == Place::inner ? "=" : "";
  const auto inner = [](List<Pattern> patterns) {
    // Parts are inner ones whatever the place of the whole, so this lambda does not pass `place`
    // on.
    return joined(patterns, ",", [](std::ostream& to, Pattern part) { write_pattern(to, part, Place::inner); });
  };
  // In a concatenation the list elements are inner patterns, but the rest keeps the place of the
  // whole: at the top, matched names give `<.=a.> ^ b`, and inside a product `(<.=a.> ^ =b)`.
  whole.match(
      [&](const pattern::literal_pattern& p) { out << p.literal; },
      [&](const pattern::name_pattern& p) { out << equals << p.name; },
      [&](const pattern::record_pattern& p) { out << p.name << '(' << inner(p.patterns) << ')'; },
      [&](const pattern::id_pattern& p) { out << p.id; },  //
      [&](const pattern::wildcard_pattern&) { out << '_'; },
      [&](const pattern::product_pattern& p) { out << '(' << inner(p.patterns) << ')'; },
      [&](const pattern::enum_list& p) { out << "<." << inner(p.patterns) << ".>"; },
      [&](const pattern::conc_list& p) { write_pattern(out << "<." << inner(p.patterns) << ".> ^ ", p.rest, place); },
      [&](const pattern::name_occ_pattern& p) { out << equals << occurrence(p.id, p.qualification); },
      [&](const pattern::record_occ_pattern& p) {
        // No `=` is written here even inside another pattern, since the brackets already tell the
        // record from a name that binds.
        out << occurrence(p.id, p.qualification) << '(' << inner(p.patterns) << ')';
      });
}

// ---- Parts of expressions

auto values(List<ValueExpr> list) { return joined(list, ","); }

std::ostream& operator<<(std::ostream& out, const ListLimitation& limitation) {
  // The restriction brings its own ` :- `, so a limitation without one ends after the list.
  return out << limitation.binding << " in " << limitation.list << if_any(limitation.restriction);
}

void write_pair(std::ostream& out, const ValueExprPair& pair) { out << pair.domain << " +> " << pair.range; }

void write_let_def(std::ostream& out, LetDef def) {
  def.match(
      [&](const let_def::explicit_& d) {
        // A pattern on the left goes through the public operator and so counts as a top one: a
        // matched name that is the whole pattern gets no `=`.
        d.left.match([&](const let_binding::binding& left) { out << left.binding; },
                     [&](const let_binding::pattern& left) { out << left.pattern; });
        out << " = " << d.value;
      },
      [&](const let_def::implicit& d) { out << d.typing << if_any(d.restriction); });
}

void write_case_branch(std::ostream& out, const CaseBranch& branch) { out << branch.pattern << " -> " << branch.value; }

// ---- Expressions

struct ValueWriter {
  std::ostream& out;

  void operator()(const literal_expr& e) const { out << e.literal; }
  void operator()(const named_val& e) const { out << e.name; }
  void operator()(const pre_name& e) const { out << e.name << '`'; }
  void operator()(const chaos&) const { out << "chaos"; }
  void operator()(const skip&) const { out << "skip"; }
  void operator()(const stop&) const { out << "stop"; }
  void operator()(const swap&) const { out << "swap"; }
  void operator()(const product& e) const { out << '(' << values(e.components) << ')'; }
  void operator()(const ranged_set& e) const { out << '{' << e.low << ".." << e.high << '}'; }
  void operator()(const enum_set& e) const { out << '{' << values(e.elements) << '}'; }
  void operator()(const comp_set& e) const { out << '{' << e.element << " | " << e.limitation << '}'; }
  void operator()(const ranged_list& e) const { out << "<." << e.low << ".." << e.high << ".>"; }
  void operator()(const enum_list& e) const { out << "<." << values(e.elements) << ".>"; }
  void operator()(const comp_list& e) const { out << "<." << e.element << " | " << e.limitation << ".>"; }
  void operator()(const enum_map& e) const { out << '[' << joined(e.pairs, ",", write_pair) << ']'; }
  void operator()(const equivalence& e) const { out << e.left << " is " << e.right << if_any(e.pre); }
  // There is no space between the value and the post-condition here, because the latter starts
  // with ` as ` or ` post `.
  void operator()(const post& e) const { out << e.value << e.post << if_any(e.pre); }
  void operator()(const disamb& e) const { out << e.value << " : " << e.type; }
  // Brackets around operands come from the tree, as the infix cases add none by precedence. A
  // product of `(x + y)` and `z` is written `(x + y) * z` only because a `bracket` node holds the
  // sum; a tree built without that node would read `x + y * z`.
  void operator()(const bracket& e) const { out << '(' << e.value << ')'; }
  void operator()(const ax_infix& e) const { infix(e.left, connective_text(e.connective), e.right); }
  void operator()(const val_infix& e) const { infix(e.left, op_text(e.op), e.right); }
  void operator()(const stmt_infix& e) const { infix(e.left, combinator_text(e.combinator), e.right); }
  void operator()(const always& e) const { out << "always " << e.value; }
  // The symbol touches its operand, unlike the word `always` above, which needs the space.
  void operator()(const ax_prefix& e) const { out << connective_text(e.connective) << e.operand; }
  void operator()(const initialise& e) const { out << print_opt_qualification(e.qualification) << "initialise"; }
  void operator()(const assignment& e) const { out << e.name << " := " << e.value; }
  void operator()(const input& e) const { out << e.name << '?'; }
  void operator()(const output& e) const { out << e.name << '!' << e.value; }
  void operator()(const local_expr& e) const { local(e.decls, e.body); }
  void operator()(const while_expr& e) const { out << "while " << e.condition << " do " << e.body << " end"; }
  void operator()(const until_expr& e) const { out << "do " << e.body << " until " << e.condition << " end"; }
  void operator()(const for_expr& e) const { out << "for " << e.limitation << " do " << e.body << " end"; }
  void operator()(const class_scope_expr& e) const { out << "in " << e.class_expr << " |- " << e.body; }
  void operator()(const implementation_relation& e) const { out << "|- " << e.implementing << " {= " << e.implemented; }
  void operator()(const implementation_expr& e) const { out << "|- " << e.implementing << " [= " << e.implemented; }
  void operator()(const val_occ& e) const { out << occurrence(e.id, e.qualification); }
  void operator()(const var_occ& e) const { out << occurrence(e.id, e.qualification); }
  void operator()(const pre_occ& e) const { out << occurrence(e.id, e.qualification) << '`'; }
  void operator()(const prefix_occ& e) const { out << occurrence(e.id, e.qualification) << ' ' << e.operand; }
  void operator()(const ass_occ& e) const { out << occurrence(e.id, e.qualification) << " := " << e.value; }
  void operator()(const input_occ& e) const { out << occurrence(e.id, e.qualification) << '?'; }
  void operator()(const output_occ& e) const { out << occurrence(e.id, e.qualification) << '!' << e.value; }
  void operator()(const env_local& e) const { local(e.decls, e.body); }
  void operator()(no_val) const { out << "??"; }
  // The line break ends the line of the label, so that the condition starts on a line of its own.
  void operator()(const cc_expr& e) const { out << "-- " << e.label << '\n' << e.condition; }

  void operator()(const comp_map& e) const {
    // The opening bracket is written while the argument is evaluated, thus before the pair.
    write_pair(out << '[', e.pair);
    out << " | " << e.limitation << ']';
  }

  void operator()(const function& e) const {
    out << "-\\";
    // A list of typings is put in brackets and a single typing is not: for `x : Int` and the body
    // `x` the results are `-\(x : Int):-x` and `-\x : Int:-x`.
    e.parameter.match([&](const lambda_parameter::l_typing& p) { out << '(' << joined(p.typings) << ')'; },
                      [&](const lambda_parameter::s_typing& p) { out << p.typing; });
    out << ":-" << e.body;
  }

  void operator()(const application& e) const {
    out << e.function;
    // Each group keeps its own brackets, so a curried call stays one: `f(1)(2,3)` is not the same
    // as `f(1,2,3)`.
    for (const ActualFunctionParameter& group : e.groups) out << '(' << values(group.arguments) << ')';
  }

  void operator()(const quantified& e) const {
    out << quantifier_text(e.quantifier) << ' ' << joined(e.typings) << if_any(e.restriction);
  }

  void operator()(const val_prefix& e) const {
    // A sign stands right before its operand, as in `-x`. Other prefix operators get a space,
    // without which one spelt as a word would run into the operand.
    const bool is_sign = e.op == Op::plus || e.op == Op::minus;
    out << e.op << (is_sign ? "" : " ") << e.operand;
  }

  void operator()(const comprehended& e) const {
    out << combinator_text(e.combinator) << '{' << e.value << " | " << e.limitation << '}';
  }

  void operator()(const let_expr& e) const {
    out << "let " << joined(e.defs, ", ", write_let_def) << " in " << e.body << " end";
  }

  void operator()(const if_expr& e) const {
    out << "if " << e.condition << " then " << e.then;
    for (const ElsifBranch& branch : e.elsifs) out << " elsif " << branch.condition << " then " << branch.value;
    // The `else` branch is optional and must follow all `elsif` branches. These do not nest, so a
    // single `end` closes the whole chain.
    if (e.else_) out << " else " << e.else_->value;
    out << " end";
  }

  void operator()(const case_expr& e) const {
    out << "case " << e.selector << " of " << joined(e.branches, ", ", write_case_branch) << " end";
  }

  // An operator of an object cannot stand between its operands: (O.+)(x,y).
  void operator()(const infix_occ& e) const {
    const ObjectChain objects = enclosing_objects(e.id);
    // The usual form `x + y` is right only for an operator that has neither a written
    // qualification nor an object around it.
    if (!e.qualification && objects.empty()) {
      out << e.left << ' ' << e.id->name << ' ' << e.right;
      return;
    }
    // A written qualification wins over the object that holds the operator. Without one, the
    // return above ensures that `objects` is not empty, as `obj_occ_of_last` requires. Writing
    // that object adds the path to it, so `+` from B within A gives `(A.B.+)(x,y)`.
    const ObjectExpr object = e.qualification ? *e.qualification : obj_occ_of_last(e.pos, objects);
    out << '(' << object << '.' << e.id->name << ")(" << e.left << ',' << e.right << ')';
  }

  void infix(ValueExpr left, std::string_view symbol, ValueExpr right) const {
    out << left << ' ' << symbol << ' ' << right;
  }

  void local(List<Decl> decls, ValueExpr body) const { out << "local " << joined(decls) << " in " << body << " end"; }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, ValueExpr value) {
  value.match(ValueWriter{out});
  return out;
}

std::ostream& operator<<(std::ostream& out, ValueLiteral literal) {
  using namespace value_literal;
  // Digits and characters go out as they are stored. Only a Char is converted, from its code to
  // one byte: 65 gives `'A'`.
  literal.match([&](unit) { out << "()"; },           //
                [&](bool_true) { out << "true"; },    //
                [&](bool_false) { out << "false"; },  //
                [&](int_ l) { out << l.digits; },     //
                [&](real l) { out << l.digits; },     //
                [&](text l) { out << '"' << l.characters << '"'; },
                [&](char_ l) { out << '\'' << static_cast<char>(l.code) << '\''; });
  return out;
}

std::ostream& operator<<(std::ostream& out, Pattern pattern) {
  write_pattern(out, pattern, Place::top);
  return out;
}

std::ostream& operator<<(std::ostream& out, const SetLimitation& limitation) {
  return out << joined(limitation.typings) << if_any(limitation.restriction);
}

std::ostream& operator<<(std::ostream& out, const Restriction& restriction) {
  return out << " :- " << restriction.condition;
}

std::ostream& operator<<(std::ostream& out, const PreCondition& pre) {
  // Unlike the operands in `ValueWriter`, the condition gets brackets here by precedence, whether
  // or not the tree has a `bracket` node.
  if (value_prec_below(pre.condition, pre_condition_level)) return out << " pre " << pre.condition;
  return out << " pre (" << pre.condition << ')';
}

std::ostream& operator<<(std::ostream& out, const PostCondition& post) {
  // The naming is optional: with it the text reads ` as r post r > 0`, and without it ` post `
  // follows the value directly.
  if (post.naming) out << " as " << post.naming->binding;
  return out << " post " << post.condition;
}

}  // namespace vek
