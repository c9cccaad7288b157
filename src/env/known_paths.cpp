#include "env/known_paths.h"

namespace vek {

void KnownPaths::keep(TypeId head, const FoundPaths& paths, std::span<const TypeId> next_steps) {
  known_[head] = paths;
  for (const TypeId next : next_steps) made_from_[next].push_back(head);
}

// Those made from the forgotten paths are forgotten whether or not they are still kept, so that none is missed.
void KnownPaths::forget(TypeId id) {
  known_.erase(id);
  const auto made = made_from_.find(id);
  if (made == made_from_.end()) return;
  const std::vector<TypeId> heads = std::move(made->second);
  made_from_.erase(made);
  for (const TypeId head : heads) forget(head);
}

}  // namespace vek
