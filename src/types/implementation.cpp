/*
 * Holds an actual object against a formal one, entry by entry, and reports shown names that the
 * actual lacks or gives an incompatible type. A name goes out through the adapts of the formal's
 * class, then through the renamings of the parameter, and is looked up in a scope narrowed to the
 * actual's class. The formal's type is translated into terms of the actual before the two are
 * compared. Nothing is returned: errors go to the context, and checking goes on with the next
 * entry. An embedded object starts the same walk again one level further in.
 */
#include "types/implementation.h"

#include <algorithm>
#include <string_view>

#include "env/adapts.h"
#include "env/instantiation.h"
#include "print/render.h"
#include "types/matching.h"
#include "types/name_lookup.h"
#include "types/qualifiers.h"
#include "types/translation.h"

namespace vek {
namespace {

template <class Id>
constexpr std::string_view kind_name = std::same_as<Id, TypeId>       ? "Type"
                                       : std::same_as<Id, ValueId>    ? "Value"
                                       : std::same_as<Id, VariableId> ? "Variable"
                                       : std::same_as<Id, ChannelId>  ? "Channel"
                                                                      : "Object";

// The two names of an entry that a formal class shows. Messages give the first.
struct ShownName {
  IdOrOp in_formal;
  IdOrOp in_actual;
};

// Holds one actual object against its formal. All messages stand at one position.
class ImplementationCheck {
 public:
  // `fit` is kept by reference and must outlive the check. `all` lets a formal's type that
  // mentions another parameter be translated too.
  ImplementationCheck(Context& cx, Pos pos, const ParamFit& fit, ParamFits all)
      : cx_(cx), pos_(pos), fit_(fit), translation_(cx, fit, all) {}

  // The index types are compared first, while the scope is still the caller's. After the switch,
  // lookups through `cx_.scope` start from the actual's class alone.
  void run(std::optional<TypeExpr> formal_index, std::optional<TypeExpr> actual_index) {
    check_array_param_fit(formal_index, actual_index);
    const ScopeSwitch only_the_actual(cx_, Scope{fit_.actual->outer_env});
    check_class_implements(fit_.formal->outer_env, {}, fit_.renamings);
  }

 private:
  // An array held against an element object gets one message, as the types are compared only when
  // both have an index.
  void check_array_param_fit(std::optional<TypeExpr> formal, std::optional<TypeExpr> actual) {
    if (formal && !actual) cx_.error(pos_) << "Array object cannot be implemented by element object";
    if (!formal && actual) cx_.error(pos_) << "Element object cannot be implemented by array object";
    // The index type may be one of another parameter: `S(X : class type T end, Y[i : X.T] : C)`.
    if (formal && actual && !types_overlap(cx_, translation_.instantiate_type_expr(*formal), Direction::nil, *actual))
      cx_.error(pos_) << "Array parameter type " << *formal << " not implemented by type " << *actual;
  }

  // `around` grows on the way in by the adapts of each part, while `fitting` is handed down
  // unchanged: the renamings apply once, to the name that is visible outside all adapts. What is
  // not an `extend` must be a basic class.
  void check_class_implements(ClassEnv formal, Adapts around, Adapts fitting) {
    const Adapts adapts = concat(around, adapts_of(formal));
    if (const auto* extend = unwrapped(formal).as<class_env::extend_env>()) {
      check_class_implements(extend->first, adapts, fitting);
      check_class_implements(extend->second, adapts, fitting);
      return;
    }
    const auto& part = unwrapped(formal).get<class_env::basic_env>();
    part.for_each_named_kind([&](const auto& entries) { check_entries(entries, adapts, fitting); });
  }

  template <class Id>
  void check_entries(const Declarations<Id>& entries, Adapts adapts, Adapts fitting) {
    for (Id entry : in_listing_order(entries)) {
      // `use a for b` leaves no name for an a of the class.
      const std::optional<IdOrOp> name = name_outside_adapts(entry->name, adapts);
      // The name must lead back to the entry it came from. If the adapts take it to another name
      // of the class, this entry is not shown and need not be implemented.
      if (!name || look_through_adapts(*name, adapts) != IdOrOp(entry->name)) continue;
      const ShownName shown{*name, apply_renames(*name, fitting)};
      // Only a value can be sought under an operator. An entry of another kind whose name in the
      // actual would be an operator is passed over without a message.
      if (std::same_as<Id, ValueId> || shown.in_actual.as_ident()) check_implemented(entry, shown);
    }
  }

  // A sort is implemented by any type of its name, so a fresh type variable stands for it.
  void check_implemented(TypeId formal, const ShownName& name) {
    const std::optional<TypeExpr> meaning = abbreviated_type(formal);
    const TypeExpr wanted =
        meaning ? translation_.instantiate_type_expr(*meaning) : type_expr::poly{cx_.next_type_number++};
    TypeId actual = find_in_actual<TypeId>(name);
    if (actual && !types_overlap(cx_, wanted, Direction::nil, type_of_type_id(actual)))
      cx_.error(pos_) << "Type identifier " << name.in_formal << " of type " << wanted
                      << "\n is not implemented by type " << TypeExpr(type_expr::defined{actual});
  }

  void check_implemented(ValueId formal, const ShownName& name) {
    // Values can be overloaded, so all meanings are gathered and one that matches is enough. For
    // an operator the predefined meanings count too, so an actual that declares no `+` can still
    // implement a formal one.
    const ValueIds candidates =
        with_predefined_meanings(cx_, name.in_actual, collect_values_from_outside(cx_, cx_.scope, name.in_actual));
    if (candidates.empty()) return report_missing<ValueId>(name);

    // An actual that is declared after the instantiation has not been given its outside view yet.
    const TypeExpr wanted = translation_.instantiate_type_expr(formal->type);
    const auto from_actual = [&](TypeExpr type) { return instantiate_type_for_object(actual_, type); };
    const auto match = [&](TypeExpr offered, TypeExpr asked) { return match_type(cx_, offered, asked); };
    const auto matches_entry_type = [&](ValueId candidate) {
      return value_types_match_(seen_from_actual_(candidate->type, from_actual), wanted, match);
    };
    if (std::ranges::none_of(candidates, matches_entry_type)) report_mistyped<ValueId>(name, wanted);
  }

  // These kinds are not overloaded, so the one entry found has to fit. It is tested with
  // `types_overlap`, not with `match_type` as values are.
  template <OneOf<VariableId, ChannelId> Id>
  void check_implemented(Id formal, const ShownName& name) {
    const TypeExpr wanted = translation_.instantiate_type_expr(formal->type);
    Id actual = find_in_actual<Id>(name);
    const auto overlap = [&](TypeExpr stored, TypeExpr asked) {
      return types_overlap(cx_, stored, Direction::nil, asked);
    };
    if (actual && !stored_types_overlap_(actual->type, wanted, overlap)) report_mistyped<Id>(name, wanted);
  }

  // What the actual's embedded object lacks may be supplied by the class around it.
  void check_implemented(ObjectId formal, const ShownName& name) {
    ObjectId actual = find_in_actual<ObjectId>(name);
    if (!actual) return;
    const EnvLevel level(cx_, actual->outer_env);
    const Override inside(actual_, actual);
    // The rewriting depends on `actual_`, which has just changed, so what was kept for the object
    // around must not be used for the embedded one.
    const Override seen_from_inside(seen_from_actual_, RewriteOfLastType{});
    // The adapts and renamings start empty, since those of the parameter concern its own names and
    // not the names inside an embedded object.
    check_class_implements(formal->outer_env, {}, {});
  }

  // Null means that the error has been reported, so callers test the result but add no message of
  // their own.
  template <class Id>
  Id find_in_actual(const ShownName& name) {
    Id entry = lookup_from_outside<Id>(cx_, cx_.scope, name.in_actual);
    if (!entry) report_missing<Id>(name);
    return entry;
  }

  template <class Id>
  void report_missing(const ShownName& name) {
    cx_.error(pos_) << kind_name<Id> << " identifier " << name.in_formal << " is not implemented";
  }

  template <class Id>
  void report_mistyped(const ShownName& name, TypeExpr wanted) {
    cx_.error(pos_) << kind_name<Id> << " identifier " << name.in_formal << " with expected type " << wanted
                    << " not found";
  }

  Context& cx_;
  Pos pos_;
  const ParamFit& fit_;
  Translation translation_;
  TestOfLastTypes stored_types_overlap_;
  TestOfLastTypes value_types_match_;
  // Initialized from `fit_`, which must therefore stay declared above it.
  ObjectId actual_ = fit_.actual;  // whose class is the innermost level of the scope
  RewriteOfLastType seen_from_actual_;
};

}  // namespace

void check_param_fits(Context& cx, const class_::instantiation& use) {
  const ParamFits fits = param_fits(cx, use);
  // The actual expressions belong to the place of the instantiation, so their index types are
  // sought in the scope around it.
  const ScopeSwitch around(cx, scope_around(cx, use));
  for (const ParamFit& fit : fits) {
    const std::optional<TypeExpr> actual_index = object_param_type(cx, fit.actual_expr, {fit.actual, fit.through});
    ImplementationCheck(cx, object_expr_pos(fit.actual_expr), fit, fits).run(fit.formal->index_type, actual_index);
  }
}

// Makes a list of one fit by hand, with the implemented object as the formal and the implementing
// one as the actual. It has no renamings, so entries must have the same names on both sides.
void check_object_implements(Context& cx, Pos pos, const ObjectOperand& implementing,
                             const ObjectOperand& implemented) {
  const ParamFits fits{{implemented.id, implementing.id, object_expr::obj_occ{pos, implementing.id}, {}, nullptr}};
  ImplementationCheck(cx, pos, fits.front(), fits).run(implemented.index_type, implementing.index_type);
}

}  // namespace vek
