// Hiding and renaming: the translations between the name under which a class declares an item and the name under
// which its users see it.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ast/ast.h"
#include "support/diagnostics.h"

namespace vek {

// The items of a `hide`, and the pairs of a `use` or a fitting. A type given with an item is reported and ignored.
Adapts check_hide_disambiguation(Diagnostics& diagnostics, List<DefinedItem> items);
Adapts check_rename_disambiguation(Diagnostics& diagnostics, List<RenamePair> pairs);

// From the outside in. A hidden name, or one that a renaming has replaced, leads nowhere.
std::optional<IdOrOp> look_through_adapts(IdOrOp outside, Adapts adapts);

// `look_through_adapts` of every name that the adaptations mention, found in one walk of the list from its end, the
// innermost adaptation, to its front. Any other name passes unchanged.
class NamesThroughAdapts {
 public:
  NamesThroughAdapts() = default;
  explicit NamesThroughAdapts(Adapts adapts);

  std::optional<IdOrOp> inside_name(IdOrOp outside) const;

  // The adaptation goes in front of those added so far.
  void add(const Adapt& adapt);

  // Calls `visit(outside, inside)` on each name mentioned.
  template <class Visit>
  void for_each_mentioned(Visit visit) const {
    for (const auto& [number, names] : names_) visit(names.first, names.second);
  }

 private:
  std::unordered_map<std::uint32_t, std::pair<IdOrOp, std::optional<IdOrOp>>> names_;
};

// From the inside out. A hidden item has no name there.
std::optional<IdOrOp> name_outside_adapts(IdOrOp inside, Adapts adapts);

// From the inside out, as if nothing were hidden.
IdOrOp name_outside_renamings(IdOrOp inside, Adapts adapts);

// The adaptations between the last part of a class and its users: in `extend C with D`, those of the whole and of D.
Adapts outermost_adapts(ClassEnv env);

// From the name in a formal parameter's class to the name in the actual: `O{y for x}` turns x into y.
IdOrOp apply_renames(IdOrOp formal, Adapts fitting);

}  // namespace vek
