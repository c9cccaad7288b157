// The coercion chains through unions of unions. The types pass has entered only the single steps.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "env/context.h"

namespace vek {

// Replaces the step between a union and each of its choices, in each direction, by all paths that begin with it.
// Reports the types that can be reached in two ways, and the unions that are among their own choices.
//
// Only the union's own steps read its downward chains while its choices are completed, so they are kept here and
// stored once, by `finish`: a union of many choices does not copy them all for each choice, and finds the chains that
// a new path meets by the types on them.
class UnionPaths {
 public:
  UnionPaths(Context& cx, TypeId union_id);

  void complete_step_to(TypeId choice);
  void finish();

 private:
  // Below this many groups, a union of a few choices, an index by type costs more than going through them.
  static constexpr std::size_t indexed_from = 16;

  void add_group(PathGroup group);
  void index_group(std::size_t at);
  void drop_first_chain_headed_by(TypeId head);
  std::vector<std::size_t> groups_meeting(const EntrySet& entries);

  Context& cx_;
  TypeId union_;
  std::vector<PathGroup> down_;  // in the order of their chains; one that loses all its chains stays, empty
  std::unordered_map<TypeId, std::vector<std::size_t>> groups_headed_by_;  // in order
  std::unordered_map<TypeId, std::vector<std::size_t>> groups_through_;    // that held the type when indexed
  bool changed_ = false;
};

}  // namespace vek
