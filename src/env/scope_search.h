// The walk through the scope that finds objects, types, values, variables and channels.
#pragma once

#include "env/adapts.h"
#include "env/object_lookup.h"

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
template <class Kind, class Found>
class ScopeSearch {
 public:
  Found in_scopes(const Scope& level, const Sought& name, View view) const {
    return join(in_class(unwrapped(level.node), level.locals, name, view),
                [&] { return around(level.node, level.path, level.outer, name, view); });
  }

  Found in_class(ClassEnv env, LocalScopes locals, Sought name, View view) const {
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
  static Found in_parameters(ParamFits /*fits*/, IdOrOp /*name*/) { return {}; }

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
    const PathStep& step = path.front();
    return join(step.in_extension ? in_class(Scope::other_half(step), {}, name, view) : Found{},
                [&] { return around(step.parent, path.tail(), outer, name, view); });
  }
};

}  // namespace vek
