#include "values/union_paths.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "types/coercions.h"
#include "types/relation.h"

namespace vek {
namespace {

Coercions& coercions(TypeId id, Direction direction) {
  return direction == Direction::up ? id->up_coercions : id->down_coercions;
}

TypeId first_entry(Coercions chains) {
  while (!chains.is_step()) chains = chains.first();
  return chains.head();
}

PathGroup group_of(Coercions paths) {
  EntrySet entries;
  for_each_entry(paths, [&](TypeId id) { entries = entries.with(id); });
  return {paths, entries};
}

// One path, as a list of its own.
Coercions path_of(Chain chain) {
  Coercions path;
  for (TypeId id : chain | std::views::reverse) path = Coercions::step(id, path);
  return path;
}

// The paths that meet none of `entries`. `dropped` is given the first entry of each other one, in order. A step to a
// type among them drops every path through it; a part that loses nothing is kept as it is.
Coercions kept_apart(Coercions chains, TypeId first, const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  if (!chains.is_step()) {
    const Coercions one = kept_apart(chains.first(), first, entries, dropped);
    const Coercions other = kept_apart(chains.second(), first, entries, dropped);
    return one.same_node(chains.first()) && other.same_node(chains.second()) ? chains : Coercions::joined(one, other);
  }
  if (!first) first = chains.head();
  if (entries.contains(chains.head())) {
    any_chain(chains, [&](Chain /*path*/) {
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

Coercions kept_apart(Coercions chains, const EntrySet& entries, FunctionRef<void(TypeId)> dropped) {
  return chains.empty() ? chains : kept_apart(chains, nullptr, entries, dropped);
}

// Follows the coercions in one direction, away from one type.
class PathSearch {
 public:
  PathSearch(Context& cx, TypeId start, Direction direction) : cx_(cx), start_(start), direction_(direction) {}

  // All paths that begin with `head`, the step after the start.
  PathGroup paths_from(TypeId head) { return extend_chain(head).paths.group; }

  // The chains that meet none of `entries`; each other one is reported.
  Coercions without_chains_meeting(Coercions chains, const EntrySet& entries) {
    return kept_apart(chains, entries, [&](TypeId first) { report_ambiguity(first); });
  }

 private:
  struct Found {
    FoundPaths paths;
    bool settled;  // found without a cycle
  };

  // The chains of `first` that meet none of `second`, then `second`. Only a group whose types meet the others' is gone
  // through chain by chain.
  //
  // The paths below a type meet where it reaches another type by two ways, which the definitions of the unions on
  // those paths report as they complete their own steps, whichever comes first; so it is not reported here again: in
  // `W = U1 | V1, X = W | S1`, with `U1` and `V1` both above `S0`, the paths of `X` through `W` leave out one way to
  // `S0` without a word.
  static PathGroup without_meeting(const PathGroup& first, const PathGroup& second) {
    if (!first.entries.meets(second.entries)) return joined(first, second);
    return joined(group_of(kept_apart(first.paths, second.entries, [](TypeId /*first*/) {})), second);
  }

  static PathGroup joined(const PathGroup& first, const PathGroup& second) {
    if (first.paths.empty()) return second;
    if (second.paths.empty()) return first;
    return {Coercions::joined(first.paths, second.paths), first.entries.joined(second.entries)};
  }

  KnownPaths& known() const {
    return direction_ == Direction::up ? cx_.cache.known_paths_up : cx_.cache.known_paths_down;
  }

  // Each type is followed only once in a search: there can be exponentially many ways to it. What an earlier search
  // found settled is taken over, as it is forgotten once a list that it read changes, unless it reached the start of
  // this search: those lists hold no cycle, but the step from the start to the first type is not on the start's list
  // where an ambiguity has dropped it, as in `W = A | U` after `U = A | B` has left A the path [U, W] alone.
  const Found& extend_chain(TypeId head) {
    if (const auto found = found_.find(head); found != found_.end()) return found->second;
    const FoundPaths* earlier = known().find(head);
    if (earlier && !earlier->reached.contains(start_)) return found_[head] = {*earlier, true};
    on_path_.insert(head);
    std::vector<TypeId> next_steps;
    const Found found = extend_chains(head, next_steps);
    on_path_.erase(head);
    if (found.settled && cx_.cache.keeps_paths) known().keep(head, found.paths, next_steps);
    return found_[head] = found;
  }

  // A stored list holds one chain for each path below its first step; each distinct step is followed once, so that
  // in `U2 = U1 | S2` the two paths of `U1 = S0 | S1` do not meet themselves.
  Found extend_chains(TypeId head, std::vector<TypeId>& next_steps) {
    Found found{{{}, EntrySet{}.with(head)}, true};
    std::unordered_set<TypeId> followed{head};
    std::vector<PathGroup> branches;
    for_each_first_entry(coercions(head, direction_), [&](TypeId next) {
      if (!followed.insert(next).second) return;
      if (!check_not_on_path(next)) {
        found.settled = false;
        return;
      }
      const Found& below = extend_chain(next);
      found.settled = found.settled && below.settled;
      next_steps.push_back(next);
      found.paths.reached = found.paths.reached.joined(below.paths.reached);
      branches.push_back(below.paths.group);
    });
    PathGroup& group = found.paths.group;
    for (const PathGroup& branch : branches | std::views::reverse) group = without_meeting(branch, group);
    group = prefixed(head, group);
    return found;
  }

  static PathGroup prefixed(TypeId head, const PathGroup& onward) {
    return {Coercions::step(head, onward.paths), onward.entries.with(head)};
  }

  // A cycle shows in both directions; it is reported in one.
  bool check_not_on_path(TypeId id) {
    if (!on_path_.contains(id)) return true;
    if (direction_ == Direction::up) cx_.error(id->position) << "Circular union type " << id->name;
    return false;
  }

  void report_ambiguity(TypeId head) {
    cx_.error(head->position) << (direction_ == Direction::up ? "Upward" : "Downward") << " coercion for type "
                              << head->name << " is ambiguous";
  }

  Context& cx_;
  TypeId start_;
  Direction direction_;
  std::unordered_set<TypeId> on_path_{start_};
  std::unordered_map<TypeId, Found> found_;
};

}  // namespace

UnionPaths::UnionPaths(Context& cx, TypeId union_id) : cx_(cx), union_(union_id) {
  any_chain(union_id->down_coercions, [&](Chain chain) {
    add_group(group_of(path_of(chain)));
    return false;
  });
}

void UnionPaths::complete_step_to(TypeId choice) {
  PathSearch up(cx_, choice, Direction::up);
  const PathGroup upward = up.paths_from(union_);
  note_coercions_change(cx_, choice);
  set_up_coercions(
      cx_, choice,
      Coercions::joined(up.without_chains_meeting(drop_chain_headed_by(union_, choice->up_coercions), upward.entries),
                        upward.paths));

  PathSearch down(cx_, union_, Direction::down);
  const PathGroup downward = down.paths_from(choice);
  drop_first_chain_headed_by(choice);
  for (const std::size_t met : groups_meeting(downward.entries))
    down_[met] = group_of(down.without_chains_meeting(down_[met].paths, downward.entries));
  add_group(downward);
  changed_ = true;
}

// The chains of a group have one first entry.
void UnionPaths::add_group(PathGroup group) {
  const std::size_t added = down_.size();
  groups_headed_by_[first_entry(group.paths)].push_back(added);
  down_.push_back(group);
  if (down_.size() == indexed_from)
    for (std::size_t at = 0; at < down_.size(); ++at) index_group(at);
  else if (down_.size() > indexed_from)
    index_group(added);
}

void UnionPaths::index_group(std::size_t at) {
  down_[at].entries.for_each([&](TypeId id) { groups_through_[id].push_back(at); });
}

void UnionPaths::drop_first_chain_headed_by(TypeId head) {
  const auto headed = groups_headed_by_.find(head);
  if (headed == groups_headed_by_.end()) return;
  std::vector<std::size_t>& groups = headed->second;
  groups.erase(groups.begin(), std::ranges::find_if(groups, [&](std::size_t at) { return !down_[at].paths.empty(); }));
  if (groups.empty()) return;
  PathGroup& group = down_[groups.front()];
  group = group_of(without_first_chain(group.paths));
}

// The groups that pass through one of the types, in order. A few are gone through in turn; once there are more, they
// are found by the types on them, and a group that has lost a type since it was indexed is struck from that type's
// list when it is next looked for there.
std::vector<std::size_t> UnionPaths::groups_meeting(const EntrySet& entries) {
  std::vector<std::size_t> met;
  if (down_.size() < indexed_from) {
    for (std::size_t at = 0; at < down_.size(); ++at)
      if (entries.meets(down_[at].entries)) met.push_back(at);
    return met;
  }
  entries.for_each([&](TypeId id) {
    const auto through = groups_through_.find(id);
    if (through == groups_through_.end()) return;
    std::erase_if(through->second, [&](std::size_t group) { return !down_[group].entries.contains(id); });
    met.insert(met.end(), through->second.begin(), through->second.end());
  });
  std::ranges::sort(met);
  met.erase(std::ranges::unique(met).begin(), met.end());
  return met;
}

void UnionPaths::finish() {
  if (!changed_) return;
  Coercions down;
  for (const PathGroup& group : down_ | std::views::reverse) down = Coercions::joined(group.paths, down);
  set_down_coercions(cx_, union_, down);
}

}  // namespace vek
