// A list of coercion paths held as its groups, so that a union changes a long list at the cost of the few paths that
// it adds or drops.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "env/known_paths.h"

namespace vek {

// The paths and the types on them.
PathGroup group_of(Coercions paths);

// The paths that meet none of `entries`. `dropped` is given the first entry of each other one, in order. A step to a
// type among them drops every path through it; a part that loses nothing is kept as it is.
Coercions kept_apart(Coercions chains, const EntrySet& entries, FunctionRef<void(TypeId)> dropped);

// The paths of a list in order, as groups: each one the paths after one step, which all begin with the type of that
// step. The list itself is a balanced tree of joins over the groups, of which only those above a changed group are
// made again. A few groups are gone through in turn; once there are more, the groups of a first entry and those
// through a type are found by an index, in which a group that has since lost the type is struck when next looked for.
// The types of a group may be more than those on its paths, which costs only a look at a group that drops nothing.
// A large group that loses paths below its first step again is held as that step before the groups of the paths after
// it.
//
// With `U0 = S | T0, U1 = S | T1, ...`, each union drops the step [Ui] of S and adds its paths [Ui, ...] without
// going through the paths of all the unions before it; and with `W0 = U | V0, W1 = U | V1, ...` before `U = X | Y`
// and then `V0 = X | Q0, V1 = X | Q1, ...`, each Vi drops the path [U, Wi] of X without going through the others.
class PathGroups {
 public:
  explicit PathGroups(Coercions paths);

  // Without the first path whose first entry is `head`; as they were if there is none.
  void drop_first_chain_headed_by(TypeId head);
  // Without the paths that meet `entries`; `dropped` is given the first entry of each, in order.
  void drop_chains_meeting(const EntrySet& entries, FunctionRef<void(TypeId)> dropped);
  // The paths after one step, after all the others.
  void add(const PathGroup& group);

  Coercions paths();
  // Whether these are the groups of `paths` as they stand.
  bool hold(Coercions paths) const { return changed_.empty() && below(1).same_node(paths); }
  // Whether there are enough of them to be found by an index, and so to be worth keeping.
  bool indexed() const { return groups_.size() >= indexed_from; }

 private:
  static constexpr std::size_t indexed_from = 16;

  // A group's types are not yet known where it has none, not even its first entry.
  static bool known_types(const PathGroup& group) { return group.entries.size() != 0; }
  void set(std::size_t at, PathGroup group);
  Coercions kept_apart_of(std::size_t at, const EntrySet& entries, FunctionRef<void(TypeId)> dropped);
  void index_group(std::size_t at);
  std::optional<std::size_t> first_group_headed_by(TypeId head);
  std::vector<std::size_t> groups_meeting(const EntrySet& entries);
  Coercions below(std::size_t node) const;

  std::vector<PathGroup> groups_;  // in the order of their paths; one that loses all its paths stays, empty
  // The joins of a complete binary tree whose leaves, from `capacity_` on, are the groups: node n joins 2n and 2n + 1.
  std::vector<Coercions> joins_ = std::vector<Coercions>(1);
  std::size_t capacity_ = 1;
  std::vector<std::size_t> changed_;  // the groups whose joins above are to be made again
  std::unordered_map<TypeId, std::vector<std::size_t>> groups_headed_by_;  // in order
  std::unordered_map<TypeId, std::vector<std::size_t>> groups_through_;    // that held the type when indexed
  // Of a large group that has lost paths: whether it has, and the groups of its paths after its first step once it
  // loses them again, while they hold them.
  struct Onward {
    bool met = false;
    std::unique_ptr<PathGroups> groups;
  };
  std::vector<Onward> onward_;
};

}  // namespace vek
