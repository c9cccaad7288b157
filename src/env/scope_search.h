// The walk through the scope that finds objects, types, values, variables and channels.
#pragma once

#include <span>

#include "env/adapts.h"
#include "env/object_lookup.h"
#include "support/small_vector.h"

namespace vek {

// A name without its position.
struct Sought {
  IdOrOp id;
  OptQualification qualifier{};
};

// The instantiation that cuts the node off from the classes around it, if there is one.
const class_env::instantiation_env* closing_instantiation(ClassEnv node);

// Searches from the inside out: the current part, the classes that it extends, then the same in each outer level.
// `Kind` derives from this and says what is sought:
//
//   Found in_part(const basic_env&, LocalScopes, const Sought&, View)   what one `class ... end` offers
//   bool settles(Found)                                                 whether nothing further out can matter
//   Found merge(Found outer, Found inner)                               the two together, if `inner` does not settle
//   static constexpr std::uint8_t offered_kind                          its `kind_bit`
//
// A part seen from outside seeks a qualified name as every other does, through its qualifier.
template <class Kind, class Found>
class ScopeSearch {
 public:
  // Without an index, every search walks the parts.
  explicit ScopeSearch(OfferIndex* index = nullptr) : index_(index) {}

  Found in_scopes(const Scope& level, const Sought& name, View view) const {
    return join(in_class(unwrapped(level.node), level.locals, name, view),
                [&] { return around(level.node, level.path, level.outer, name, view); });
  }

  Found in_class(ClassEnv env, LocalScopes locals, Sought name, View view) const {
    if (index_ && !view.ownenv && !name.qualifier && locals.empty() && is_extend(env)) {
      if (!(declared_kinds(env) & Kind::offered_kind)) return {};
      if (const Offers* offers = index_->of_node(env))
        return kind().in_records(*offers, name.id, [] { return Found{}; });
    }
    if (env.is<class_env::instantiation_env>()) return in_class(unwrapped(env), locals, name, from_outside);
    if (!view.ownenv && !name.qualifier) {
      const std::optional<IdOrOp> inside = look_through_adapts(name.id, adapts_of(env));
      if (!inside) return {};
      name.id = *inside;
    }
    if (const auto* part = env.as<class_env::basic_env>()) return kind().in_part(*part, locals, name, view);
    const auto& extend = env.get<class_env::extend_env>();
    return join(in_class(extend.second, locals, name, view),
                [&] { return in_class(extend.first, {}, name, Kind::view_of_first_half(view)); });
  }

 protected:
  // What a kind may replace: the view of C in an `extend C with D` that is searched as a whole, and what the
  // parameters of an instantiation offer.
  static View view_of_first_half(View view) { return view; }
  // What every part seen from outside finds of a qualified name, if each finds the same without a message: then the
  // walk up the scope need not ask each part.
  static std::optional<Found> sought_alike_from_outside(ObjectExpr /*qualifier*/, IdOrOp /*name*/, View /*view*/) {
    return std::nullopt;
  }
  static Found in_parameters(ParamFits /*fits*/, IdOrOp /*name*/) { return {}; }

  // The parts that the records name, joined as the walk would join them, the newest innermost; the records of values
  // alone are passed over unread. A kind that never settles may keep the records instead, and join them only when
  // asked.
  template <class SearchOuter>
  Found in_records(const Offers& offers, IdOrOp name, const SearchOuter& search_outer) const {
    SmallVector<Offer, 4> newest_first;
    const SlotIndex::Key other_kinds = other_kinds_key(name);
    offers.find_keyed<offer_key>({&other_kinds, 1}, [&](const Offer* offer) {
      if (offer->name != name) return false;
      if (offer->kinds & Kind::offered_kind) newest_first.push_back(*offer);
      return offer->ends();
    });
    return joined(newest_first, search_outer);
  }

  const Kind& kind() const { return static_cast<const Kind&>(*this); }

  template <class SearchOuter>
  Found join(Found inner, const SearchOuter& search_outer) const {
    return Kind::settles(inner) ? inner : kind().merge(search_outer(), inner);
  }

 private:
  // From the first step up an `extend` on, everything is seen from outside.
  Found around(ClassEnv node, List<PathStep> path, const Scope* outer, const Sought& name, View view) const {
    if (const auto* wrapper = view.ownclass ? closing_instantiation(node) : nullptr)
      return Kind::in_parameters(wrapper->fits, name.id);
    if (path.empty()) return outer ? in_scopes(*outer, name, view) : Found{};

    view.ownenv = false;
    if (name.qualifier)
      if (const std::optional<Found> alike = kind().sought_alike_from_outside(*name.qualifier, name.id, view))
        return meets_a_part(path, outer, view) ? *alike : Found{};
    if (const Offers* offers = index_ && !name.qualifier ? index_->of_path(path) : nullptr)
      return kind().in_records(*offers, name.id, [&] { return outer ? in_scopes(*outer, name, view) : Found{}; });
    const PathStep& step = path.front();
    return join(step.in_extension ? in_class(Scope::other_half(step), {}, name, view) : Found{},
                [&] { return around(step.parent, path.tail(), outer, name, view); });
  }

  // Whether the walk up from here searches a part: a first half on the way, or a level further out, before an
  // instantiation ends it.
  static bool meets_a_part(List<PathStep> path, const Scope* outer, View view) {
    for (const PathStep& step : path) {
      if (step.in_extension) return true;
      if (view.ownclass && closing_instantiation(step.parent)) return false;
    }
    return outer != nullptr;
  }

  static bool is_extend(ClassEnv env) { return unwrapped(env).is<class_env::extend_env>(); }

  template <class SearchOuter>
  Found joined(std::span<const Offer> newest_first, const SearchOuter& search_outer) const {
    if (newest_first.empty()) return search_outer();
    const Offer& offer = newest_first.front();
    const Found found = offer.chain ? in_class(*offer.chain, {}, {offer.inside}, from_outside)
                                    : kind().in_part(*offer.part, {}, {offer.inside}, from_outside);
    return join(found, [&] { return joined(newest_first.subspan(1), search_outer); });
  }

  OfferIndex* index_;
};

}  // namespace vek
