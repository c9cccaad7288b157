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

// Follows the coercions in one direction, away from one type.
class PathSearch {
 public:
  PathSearch(Context& cx, TypeId start, Direction direction) : cx_(cx), start_(start), direction_(direction) {}

  // All paths that begin with `head`, the step after the start.
  PathGroup paths_from(TypeId head) { return extend_chain(head).paths.group; }

  // Drops the chains that meet `entries`, each reported.
  void drop_chains_meeting(PathGroups& groups, const EntrySet& entries) {
    groups.drop_chains_meeting(entries, [&](TypeId first) { report_ambiguity(first); });
  }

 private:
  struct Found {
    FoundPaths paths;
    bool settled;  // found without a cycle
  };

  // The chains of `group` that meet none of `entries`. Only a group whose types meet them is gone through chain by
  // chain.
  //
  // The paths below a type meet where it reaches another type by two ways, which the definitions of the unions on
  // those paths report as they complete their own steps, whichever comes first; so it is not reported here again: in
  // `W = U1 | V1, X = W | S1`, with `U1` and `V1` both above `S0`, the paths of `X` through `W` leave out one way to
  // `S0` without a word.
  static PathGroup without_meeting(const PathGroup& group, const EntrySet& entries) {
    if (!group.entries.meets(entries)) return group;
    return group_of(kept_apart(group.paths, entries, [](TypeId /*first*/) {}));
  }

  // The branches in order, each without the chains that meet those after it, joined as a balanced tree, so that a
  // later union drops a path of a long list at the cost of the log of its length.
  static PathGroup kept_apart_in_order(std::span<const PathGroup> branches) {
    std::vector<Coercions> kept(branches.size());
    EntrySet later;
    for (std::size_t at = branches.size(); at-- > 0;) {
      const PathGroup branch = without_meeting(branches[at], later);
      kept[at] = branch.paths;
      later = later.joined(branch.entries);
    }
    return {joined_in_order(kept), later};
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
    found.paths.group = prefixed(head, kept_apart_in_order(branches));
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

// The groups that were kept of the list that the choice has, or else groups made of it now.
PathGroups taken_upward_groups(Context& cx, TypeId choice) {
  auto kept = cx.cache.upward_groups.extract(choice);
  if (kept && kept.mapped().hold(choice->up_coercions)) return std::move(kept.mapped());
  return PathGroups(choice->up_coercions);
}

// Only a choice of many unions has its groups kept for the next: a few are made again at less cost than keeping them.
void keep_upward_groups(Context& cx, TypeId choice, PathGroups groups) {
  if (groups.indexed()) cx.cache.upward_groups.insert_or_assign(choice, std::move(groups));
}

}  // namespace

UnionPaths::UnionPaths(Context& cx, TypeId union_id) : cx_(cx), union_(union_id), down_(union_id->down_coercions) {}

void UnionPaths::complete_step_to(TypeId choice) {
  PathSearch up(cx_, choice, Direction::up);
  const PathGroup upward = up.paths_from(union_);
  note_coercions_change(cx_, choice);
  PathGroups above = taken_upward_groups(cx_, choice);
  above.drop_first_chain_headed_by(union_);
  up.drop_chains_meeting(above, upward.entries);
  above.add(upward);
  set_up_coercions(cx_, choice, above.paths());
  keep_upward_groups(cx_, choice, std::move(above));

  PathSearch down(cx_, union_, Direction::down);
  const PathGroup downward = down.paths_from(choice);
  down_.drop_first_chain_headed_by(choice);
  down.drop_chains_meeting(down_, downward.entries);
  down_.add(downward);
  changed_ = true;
}

void UnionPaths::finish() {
  if (changed_) set_down_coercions(cx_, union_, down_.paths());
}

}  // namespace vek
