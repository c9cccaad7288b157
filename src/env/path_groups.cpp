#include "env/path_groups.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vek {
namespace {

Coercions kept_apart(Coercions chains, TypeId first, const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  if (!chains.is_step()) {
    const Coercions one = kept_apart(chains.first(), first, entries, dropped);
    const Coercions other = kept_apart(chains.second(), first, entries, dropped);
    return one.same_node(chains.first()) && other.same_node(chains.second()) ? chains : Coercions::joined(one, other);
  }
  if (!first) first = chains.head();
  if (entries.contains(chains.head())) {
    any_chain(chains, [&](std::span<TypeId const> /*path*/) {
      dropped(first);
      return false;
    });
    return {};
  }
  if (chains.onward().empty()) return chains;
  const Coercions onward = kept_apart(chains.onward(), first, entries, dropped);
  if (onward.same_node(chains.onward())) return chains;
  return onward.empty() ? Coercions{} : Coercions::step(chains.head(), onward);
}

}  // namespace

PathGroup group_of(Coercions paths) {
  EntrySet entries;
  for_each_entry(paths, [&](TypeId id) { entries = entries.with(id); });
  return {paths, entries};
}

Coercions kept_apart(Coercions chains, const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  return chains.empty() ? chains : kept_apart(chains, nullptr, entries, dropped);
}

// The types of the groups of a list are found once there are enough groups to index: a choice of a few unions has its
// groups made again for each, and its types would cost a walk of them all each time.
PathGroups::PathGroups(Coercions paths) {
  for_each_step(paths, [&](Coercions step) { add({step, {}}); });
}

void PathGroups::drop_first_chain_headed_by(TypeId head) {
  const auto at = first_group_headed_by(head);
  if (!at) return;
  const Coercions kept = without_first_chain(groups_[*at].paths);
  set(*at, known_types(groups_[*at]) ? group_of(kept) : PathGroup{kept, {}});
}

// A group loses every step to a type that it meets, but it keeps the types below those steps and above the steps
// that lose all their paths, whether or not they are still on a path: it may have a type that it does not meet.
void PathGroups::drop_chains_meeting(const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  for (const std::size_t met : groups_meeting(entries)) {
    const PathGroup& group = groups_[met];
    const Coercions kept = kept_apart_of(met, entries, dropped);
    if (kept.same_node(group.paths)) continue;
    set(met, {kept, kept.empty() ? EntrySet{} : group.entries.without_those_of(entries)});
  }
}

// A large group whose first entry is not among the types, met once before, goes to the groups of the paths after its
// first step, and each path that they drop is reported by that entry, as it is from the group as a whole. One met for
// the first time is gone through, since making its groups costs as much: the paths down from a union whose choices
// meet below, as each rung of `U1 = U0 | V0, V1 = U0 | V0, U2 = U1 | V1, ...` does, are each met once.
Coercions PathGroups::kept_apart_of(std::size_t at, const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  const Coercions paths = groups_[at].paths;
  if (onward_.size() <= at) onward_.resize(groups_.size());
  Onward& onward = onward_[at];
  if (groups_[at].entries.size() < indexed_from || entries.contains(paths.head()) || paths.onward().empty() ||
      !std::exchange(onward.met, true))
    return kept_apart(paths, entries, dropped);
  if (!onward.groups || !onward.groups->hold(paths.onward()))
    onward.groups = std::make_unique<PathGroups>(paths.onward());
  onward.groups->drop_chains_meeting(entries, [&](TypeId /*first*/) { dropped(paths.head()); });
  const Coercions kept = onward.groups->paths();
  return kept.empty() ? Coercions{} : Coercions::step(paths.head(), kept);
}

// A tree that is full grows to twice as many leaves, and all its joins are made again.
void PathGroups::add(const PathGroup& group) {
  const std::size_t added = groups_.size();
  if (added == capacity_) {
    capacity_ *= 2;
    joins_.assign(capacity_, {});
    changed_.resize(added);
    std::iota(changed_.begin(), changed_.end(), std::size_t{0});
  }
  groups_.push_back(group);
  changed_.push_back(added);
  if (groups_.size() == indexed_from)
    for (std::size_t at = 0; at < groups_.size(); ++at) index_group(at);
  else if (indexed())
    index_group(added);
}

// The joins above the changed groups, a level at a time from the leaves up.
Coercions PathGroups::paths() {
  std::vector<std::size_t> nodes = std::exchange(changed_, {});
  std::ranges::sort(nodes);
  for (std::size_t& node : nodes) node += capacity_;
  while (!nodes.empty() && nodes.front() > 1) {
    for (std::size_t& node : nodes) node /= 2;
    nodes.erase(std::ranges::unique(nodes).begin(), nodes.end());
    for (const std::size_t node : nodes) joins_[node] = Coercions::joined(below(2 * node), below(2 * node + 1));
  }
  return below(1);
}

// The groups only lose types, so the index still has each group under every type that it holds.
void PathGroups::set(std::size_t at, PathGroup group) {
  groups_[at] = group;
  changed_.push_back(at);
}

void PathGroups::index_group(std::size_t at) {
  PathGroup& group = groups_[at];
  if (group.paths.empty()) return;
  if (!known_types(group)) group = group_of(group.paths);
  groups_headed_by_[group.paths.head()].push_back(at);
  group.entries.for_each([&](TypeId id) { groups_through_[id].push_back(at); });
}

std::optional<std::size_t> PathGroups::first_group_headed_by(TypeId head) {
  const auto headed = [&](std::size_t at) { return !groups_[at].paths.empty() && groups_[at].paths.head() == head; };
  if (!indexed()) {
    for (std::size_t at = 0; at < groups_.size(); ++at)
      if (headed(at)) return at;
    return std::nullopt;
  }
  const auto found = groups_headed_by_.find(head);
  if (found == groups_headed_by_.end()) return std::nullopt;
  std::vector<std::size_t>& groups = found->second;
  groups.erase(groups.begin(), std::ranges::find_if(groups, headed));
  return groups.empty() ? std::nullopt : std::optional(groups.front());
}

std::vector<std::size_t> PathGroups::groups_meeting(const EntrySet& entries) {
  std::vector<std::size_t> met;
  if (!indexed()) {
    for (std::size_t at = 0; at < groups_.size(); ++at) {
      const PathGroup& group = groups_[at];
      if (!group.paths.empty() && (!known_types(group) || entries.meets(group.entries))) met.push_back(at);
    }
    return met;
  }
  entries.for_each([&](TypeId id) {
    const auto through = groups_through_.find(id);
    if (through == groups_through_.end()) return;
    std::erase_if(through->second, [&](std::size_t at) { return !groups_[at].entries.contains(id); });
    met.insert(met.end(), through->second.begin(), through->second.end());
  });
  std::ranges::sort(met);
  met.erase(std::ranges::unique(met).begin(), met.end());
  return met;
}

Coercions PathGroups::below(std::size_t node) const {
  if (node < capacity_) return joins_[node];
  const std::size_t at = node - capacity_;
  return at < groups_.size() ? groups_[at].paths : Coercions{};
}

}  // namespace vek
