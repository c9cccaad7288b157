// Pairs the entities of an implemented class with those of the same outside name in the implementing class.
#pragma once

#include <tuple>
#include <unordered_map>
#include <vector>

#include "cc/translation.h"
#include "env/context.h"

namespace vek {

template <class Id>
struct FitCell {
  Id implemented;
  Id counterpart;  // null if the implementing class offers none
};

// A cell for each entity that is not its own counterpart. They go part by part through the implemented class, and in
// each part those of its embedded objects come first.
struct ClassFit {
  template <class Id>
  using Cells = std::vector<FitCell<Id>>;

  ClassEnv implemented;
  ClassEnv implementing;
  int depth = 0;  // to which objects with a counterpart are nested in the class
  std::tuple<Cells<TypeId>, Cells<ValueId>, Cells<VariableId>, Cells<ChannelId>, Cells<ObjectId>> all_cells{};

  template <class Id>
  const Cells<Id>& cells() const {
    return std::get<Cells<Id>>(all_cells);
  }
};

struct ImpFit {
  ClassFit whole;
  std::unordered_map<ObjectId, ClassFit> embedded;  // for each implemented object that has a counterpart
  Counterparts counterparts;                        // of all these cells
};

// `renamings` are those of an actual parameter's fitting. They apply after the implemented class's own.
ImpFit implementation_fit(Context& cx, ClassEnv implemented, ClassEnv implementing, Adapts renamings = {});

}  // namespace vek
