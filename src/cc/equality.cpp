#include "cc/equality.h"

#include <set>
#include <utility>

#include "ast/generic.h"
#include "cc/maximal_types.h"

namespace vek {

using namespace value_expr;

namespace {

ValueExpr without_brackets(ValueExpr expr) {
  while (const auto* bracketed = expr.as<bracket>()) expr = bracketed->value;
  return expr;
}

// The last type name on the way through brackets and abbreviations; null if there is none. Two ways that meet at all
// have this name in common.
TypeId last_name(TypeExpr type) {
  TypeId last = nullptr;
  for (std::optional<TypeExpr> step = type; step; step = unfolded_once(*step))
    if (const auto* named = step->as<type_expr::defined>()) last = named->id;
  return last;
}

bool same_object(ObjectExpr a, ObjectExpr b) {
  const auto resolved = [](ObjectExpr object) { return !core_object(object).is<object_expr::obj_name>(); };
  return resolved(a) && resolved(b) && object_expr_id(a) == object_expr_id(b);
}

struct Comparison {
  const Counterparts& fit;
  mutable std::set<std::pair<const void*, const void*>> begun{};

  // The first difference ends the whole comparison, so a pair that comes up again may be taken as the same. That keeps
  // shared parts cheap, and ends the descent into `T = {| x : Int :- exists y : T :- x < y |}`.
  bool met_before(const void* a, const void* b) const { return !begun.emplace(a, b).second; }

  bool operator()(TypeExpr a, TypeExpr b) const {
    using namespace type_expr;
    if (const TypeId name = last_name(a); name && name == last_name(b)) return true;
    a = unfolded(a);
    b = unfolded(b);
    if (a.is<type_expr::function, any, none, poly>()) return false;
    const bool branches = a.is<type_expr::product, fin_map, infin_map, fun, subtype>();
    return (branches && met_before(a.address(), b.address())) || equal_children(a, b, *this);
  }

  bool operator()(ValueExpr a, ValueExpr b) const {
    a = without_brackets(a);
    b = without_brackets(b);
    if (a.is<val_infix, val_prefix, implementation_expr, no_val, cc_expr>()) return false;
    if (a.is<val_occ>() && b.is<val_occ>()) return same_value(a.get<val_occ>().id, b.get<val_occ>().id);
    if (a.is<initialise>() && b.is<initialise>())
      return equal_children(a.get<initialise>().qualification, b.get<initialise>().qualification, *this);
    return equal_children(a, b, *this);
  }

  // Each binding makes an entry of its own, so bound names go by name and type.
  bool same_value(ValueId a, ValueId b) const {
    if (a == b) return true;
    if (a->name != b->name || a->enclosing_object || b->enclosing_object) return false;
    return met_before(a, b) || (*this)(imp_fit_type_expr(a->type, fit), b->type);
  }

  bool operator()(ObjectExpr a, ObjectExpr b) const {
    if (a.is<object_expr::qual_occ>() && b.is<object_expr::qual_occ>()) return same_object(a, b);
    return equal_children(a, b, *this);
  }

  bool operator()(ResolvedAccess a, ResolvedAccess b) const {
    using resolved_access::qualany;
    if (a.is<qualany>() && b.is<qualany>()) return same_object(a.get<qualany>().object, b.get<qualany>().object);
    return !a.is<resolved_access::free>() && equal_children(a, b, *this);
  }

  bool operator()(Typing a, Typing b) const { return a.is<typing::single>() && equal_children(a, b, *this); }

  bool operator()(Pos, Pos) const { return true; }
  bool operator()(OptQualification, OptQualification) const { return true; }

  bool operator()(Name, Name) const { return false; }
  bool operator()(List<Decl>, List<Decl>) const { return false; }
  bool operator()(Class, Class) const { return false; }
  bool operator()(ClassEnv, ClassEnv) const { return false; }
};

// Hashes the names and literals, in their order. Types and qualifiers are left out, since different ones can be the
// same.
struct Fingerprint {
  std::size_t& hash;

  void mix(std::size_t part) const { hash = hash * 1000003 + part + 1; }

  void operator()(IdOrOp name) const { mix(name.number()); }
  void operator()(Ident digits) const { mix(digits.number()); }
  void operator()(std::string_view text) const { mix(std::hash<std::string_view>()(text)); }
  void operator()(ValueId id) const { (*this)(id->name); }
  void operator()(VariableId id) const { (*this)(id->name); }
  void operator()(ChannelId id) const { (*this)(id->name); }

  void operator()(TypeExpr) const {}
  void operator()(ObjectExpr) const {}
  void operator()(Decl) const {}
  void operator()(Class) const {}
  void operator()(ClassEnv) const {}
};

}  // namespace

bool same_type(TypeExpr first, TypeExpr second, const Counterparts& fit) { return Comparison{fit}(first, second); }

bool same_value_expr(ValueExpr first, ValueExpr second, const Counterparts& fit) {
  return Comparison{fit}(first, second);
}

bool same_definition(ValueDefinition first, ValueDefinition second, const Counterparts& fit) {
  return equal_with(first, second, Comparison{fit});
}

std::size_t fingerprint(ValueExpr expr) {
  std::size_t hash = 0;
  fold(expr, Fingerprint{hash});
  return hash;
}

}  // namespace vek
