// The paths through unions that earlier searches found, kept until a list that they were found from changes.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "ast/ast.h"
#include "support/persistent_set.h"

namespace vek {

using EntrySet = PersistentSet<TypeEntry>;

// Paths that begin with one type, and the types that they pass through: the chain [U, A] meets them only if A or U
// is among those.
struct PathGroup {
  Coercions paths;
  EntrySet entries;
};

// The paths from a type through the unions above or below it, and the types whose lists were read to find them.
struct FoundPaths {
  PathGroup group;
  EntrySet reached;
};

// The paths from each type that a search found without a cycle. They are a function of the coercion lists of the
// types they reached, so they hold until one of those lists changes: each is kept with the types whose paths it was
// made from, its next steps, and a change of a list forgets the paths from its type and, in turn, every one that was
// made from those.
class KnownPaths {
 public:
  const FoundPaths* find(TypeId head) const {
    const auto known = known_.find(head);
    return known == known_.end() ? nullptr : &known->second;
  }

  void keep(TypeId head, const FoundPaths& paths, std::span<const TypeId> next_steps);

  // Before the list of `id` changes.
  void forget(TypeId id);

 private:
  std::unordered_map<TypeId, FoundPaths> known_;
  std::unordered_map<TypeId, std::vector<TypeId>> made_from_;  // the types whose paths were made from those of a type
};

}  // namespace vek
