/*
 * Turns the fit between two classes into one conjunction of what the implementing class still has
 * to show. ClassConditions goes through the cells of a ClassFit kind by kind: a cell with a
 * counterpart is handed to EntityConditions, a cell without one becomes a labelled false. Objects
 * lead back into the same walk for their own classes, and a promised axiom is dropped where the
 * implementing class states the same. A conjunction starts from no_val, which stands for nothing
 * to show.
 */
#include "cc/implementation.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <unordered_map>

#include "cc/axiom_text.h"
#include "cc/emission.h"
#include "cc/entity_conditions.h"
#include "cc/equality.h"
#include "cc/expr_builders.h"
#include "cc/fit.h"
#include "cc/simplify.h"
#include "print/operators.h"

namespace vek {

using namespace value_expr;

namespace {

const ax_infix* as_conjunction(ValueExpr expr) {
  const auto* infix = expr.as<ax_infix>();
  return infix && infix->connective == LogicalConnective::and_ ? infix : nullptr;
}

// (a /\ b) /\ c becomes a /\ (b /\ c), for as long as the left operand is a conjunction.
ValueExpr right_associate_and(Pos pos, ValueExpr expr) {
  while (const auto* outer = as_conjunction(expr)) {
    const auto* inner = as_conjunction(outer->left);
    if (!inner) break;
    expr = and_expr(pos, inner->left, and_expr(pos, inner->right, outer->right));
  }
  return expr;
}

std::string name_text(IdOrOp name) {
  return std::string(name.as_ident() ? name.as_ident()->text() : op_text(*name.as_op()));
}

template <class Id>
ValueExpr not_implemented(Pos pos, const std::string& kind, Id entry) {
  // The position is that of the promised entry, as there is no implementing one to point at. A
  // type T gives "IC: type T hidden and not implemented".
  const std::string label = "IC: " + kind + " " + name_text(entry->name) + " hidden and not implemented";
  return labelled_part(entry->position, label, false_expr(pos));
}

// The axioms of an implementing class.
class StatedAxioms {
 public:
  StatedAxioms(Context& cx, ClassEnv env) {
    for (AxiomId axiom : class_entries<AxiomId>(env)) {
      const ValueExpr text = axiom_text(cx, axiom);
      // Different axioms may share a fingerprint, hence the multimap. The fingerprint only narrows
      // the candidates; same_value_expr decides.
      by_fingerprint_.emplace(fingerprint(text), text);
    }
  }

  bool include(ValueExpr wanted, const Counterparts& fit) const {
    const auto [first, last] = by_fingerprint_.equal_range(fingerprint(wanted));
    return std::any_of(first, last, [&](const auto& stated) { return same_value_expr(wanted, stated.second, fit); });
  }

 private:
  std::unordered_multimap<std::size_t, ValueExpr> by_fingerprint_;
};

// Within each kind, the parts come out in the reverse order of the cells. For all but objects, that is the order in
// which one `class ... end` declares the entities.
class ClassConditions {
 public:
  ClassConditions(Context& context, Pos pos, const ImpFit& fit)
      : cx(context), pos_(pos), fit_(fit), entity_{context, pos, fit.counterparts} {}

  ValueExpr of(const ClassFit& fit) {
    const std::array kinds{entities("type", fit.cells<TypeId>()), entities("value", fit.cells<ValueId>()),
                           entities("variable", fit.cells<VariableId>()), entities("channel", fit.cells<ChannelId>()),
                           objects(fit.cells<ObjectId>())};
    return conjunction(pos_, kinds, axioms(fit));
  }

 private:
  template <class Id>
  ValueExpr entities(const std::string& kind, const ClassFit::Cells<Id>& cells) {
    ValueExpr all = no_val{};
    for (const auto& [entry, counterpart] : cells)
      all = and_expr(pos_, counterpart ? entity_(entry, counterpart) : not_implemented(pos_, kind, entry), all);
    return all;
  }

  ValueExpr objects(const ClassFit::Cells<ObjectId>& cells) {
    ValueExpr all = no_val{};
    // Walked backwards because class conditions are added at the end here, while index conditions
    // go in front. Cells A, B give the indices of A, the indices of B, the class of B, the class
    // of A.
    for (const auto& [object, counterpart] : cells | std::views::reverse) {
      if (counterpart)
        all = and_expr(pos_, entity_.indices(object, counterpart), and_expr(pos_, all, embedded_class(object)));
      else
        all = and_expr(pos_, all, not_implemented(pos_, "object", object));
    }
    return right_associate_and(pos_, all);
  }

  // Each class around the object asks for these again.
  ValueExpr embedded_class(ObjectId object) {
    if (const auto found = embedded_.find(object); found != embedded_.end()) return found->second;
    // The right side of an assignment is evaluated first, so the recursion through of() has ended
    // before the map gets its entry. An object with a counterpart must have an embedded fit, or
    // at() throws.
    return embedded_[object] = simplify_condition(of(fit_.embedded.at(object)));
  }

  ValueExpr axioms(const ClassFit& fit) const {
    const std::vector<AxiomId> promised = class_entries<AxiomId>(fit.implemented);
    ValueExpr all = no_val{};
    if (promised.empty()) return all;
    const StatedAxioms stated(cx, fit.implementing);
    for (AxiomId axiom : promised) {
      // The promised text is put into the names of the implementing class before the comparison,
      // and a part that remains is stated in those names too.
      const ValueExpr wanted = imp_fit_value_expr(axiom_text(cx, axiom), fit_.counterparts);
      if (stated.include(wanted, fit_.counterparts)) continue;
      const std::string label = axiom->name ? "IC: [" + name_text(*axiom->name) + "]" : "IC: axiom";
      all = and_expr(pos_, labelled_part(axiom->position, label, wanted), all);
    }
    return all;
  }

  Context& cx;
  Pos pos_;
  const ImpFit& fit_;
  EntityConditions entity_;
  std::unordered_map<ObjectId, ValueExpr> embedded_;
};

void cc_actual_implements_formal(Context& cx, const ParamFit& parameter, ParamFits all_parameters) {
  ImpFit fit = implementation_fit(cx, parameter.formal->outer_env, parameter.actual->outer_env, parameter.renamings);
  // The class of one formal may mention another, so the pairs of the whole instantiation join the
  // counterparts. ClassConditions holds the fit by reference and reads it as it walks, so they
  // must be in before it runs.
  for (const ParamFit& each : all_parameters) fit.counterparts.add(each.formal, each.actual);
  const Pos pos = object_expr_pos(parameter.actual_expr);
  emit_confidence_condition(cx, pos, "actual parameter class implements formal parameter class:",
                            ClassConditions(cx, pos, fit).of(fit.whole));
}

}  // namespace

ValueExpr implementation_conditions(Context& cx, Pos pos, ClassEnv implemented, ClassEnv implementing) {
  const ImpFit fit = implementation_fit(cx, implemented, implementing);
  return ClassConditions(cx, pos, fit).of(fit.whole);
}

void cc_actual_parameter_implementations(Context& cx, ParamFits fits) {
  for (const ParamFit& parameter : fits) {
    if (parameter.formal == parameter.actual) return;
    cc_actual_implements_formal(cx, parameter, fits);
  }
}

}  // namespace vek
