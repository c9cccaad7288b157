#include "cc/translation.h"

#include "ast/generic.h"
#include "print/operators.h"

namespace vek {

using namespace value_expr;

namespace {

bool is_infix_name(IdOrOp name) { return name.as_op() && facts_of(*name.as_op()).fixity != Fixity::prefix; }
bool is_prefix_name(IdOrOp name) { return name.as_op() && facts_of(*name.as_op()).fixity != Fixity::infix; }

// A fitting can give an operator a name that cannot stand where it stood: with `neg for -`, `-x` becomes `neg(x)`.
// An infix use of an identifier is printed as an application anyway.
ValueExpr with_legal_syntax(ValueExpr expr) {
  if (const auto* use = expr.as<prefix_occ>(); use && !is_prefix_name(use->id->name))
    return apply_value_id(use->pos, use->id, {{use->pos, {use->operand}}});
  if (const auto* use = expr.as<infix_occ>(); use && use->id->name.as_op() && !is_infix_name(use->id->name))
    return apply_value_id(use->pos, use->id, {{use->pos, {use->left, use->right}}});
  return expr;
}

struct Translator {
  const Counterparts& fit;
  // The type of a bound name can have shared parts, as after `let a = (1, 1), b = (a, a), c = (b, b)`.
  mutable std::unordered_map<const void*, TypeExpr> done{};

  TypeId operator()(TypeId id) const { return fit.of(id); }
  ValueId operator()(ValueId id) const { return fit.of(id); }
  VariableId operator()(VariableId id) const { return fit.of(id); }
  ChannelId operator()(ChannelId id) const { return fit.of(id); }
  ObjectId operator()(ObjectId id) const { return fit.of(id); }

  ValueExpr operator()(ValueExpr expr) const { return with_legal_syntax(rewrite_children(expr, *this)); }

  TypeExpr operator()(TypeExpr type) const {
    if (!type.is<type_expr::product, type_expr::fin_map, type_expr::infin_map>()) return rewrite_children(type, *this);
    if (const auto found = done.find(type.address()); found != done.end()) return found->second;
    return done[type.address()] = rewrite_children(type, *this);
  }

  // The typing of an implicit `let` keeps its entries.
  LetDef operator()(LetDef def) const {
    const auto* implicit = def.as<let_def::implicit>();
    if (!implicit) return rewrite_children(def, *this);
    return let_def::implicit{implicit->pos, implicit->typing, rewrite(implicit->restriction, *this)};
  }

  Name operator()(Name name) const { return name; }
  RenamePair operator()(RenamePair pair) const { return pair; }
  Decl operator()(Decl decl) const { return decl; }
  Class operator()(Class class_expr) const { return class_expr; }
  ClassEnv operator()(ClassEnv env) const { return env; }
};

}  // namespace

TypeExpr imp_fit_type_expr(TypeExpr type, const Counterparts& fit) { return Translator{fit}(type); }

ValueExpr imp_fit_value_expr(ValueExpr expr, const Counterparts& fit) { return Translator{fit}(expr); }

ValueDefinition imp_fit_definition(ValueDefinition definition, const Counterparts& fit) {
  return rewrite(definition, Translator{fit});
}

ValueExpr apply_value_id(Pos pos, ValueId id, List<ActualFunctionParameter> groups) {
  const List<ValueExpr> operands = groups.is_singleton() ? groups.front().arguments : List<ValueExpr>();
  if (operands.is_singleton() && is_prefix_name(id->name)) return prefix_occ{pos, id, std::nullopt, operands.front()};
  if (operands.length() == 2 && is_infix_name(id->name))
    return infix_occ{pos, operands.front(), id, std::nullopt, operands.back()};
  return application{pos, val_occ{pos, id}, groups};
}

}  // namespace vek
