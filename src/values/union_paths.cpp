#include "values/union_paths.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "types/coercions.h"
#include "types/relation.h"

namespace vek {
namespace {

Coercions drop_chain_headed_by(TypeId head, Coercions chains) {
  ListBuilder<Coercion> before;
  for (Coercions rest = chains; !rest.empty(); rest = rest.tail()) {
    if (rest.front().front() == head) return before.finish(rest.tail());
    before.push_back(rest.front());
  }
  return chains;
}

bool chain_meets_chains(Coercion chain, Coercions others) {
  return std::ranges::any_of(others, [&](Coercion other) { return first_common_type(chain, other) != nullptr; });
}

// Follows the coercions in one direction, away from one type.
class PathSearch {
 public:
  PathSearch(Context& cx, TypeId start, Direction direction) : cx_(cx), start_(start), direction_(direction) {}

  void complete_step_to(TypeId next) {
    const Coercions paths = extend_chain(next);
    coercions(start_) = check_coercion_ambiguity(drop_chain_headed_by(next, coercions(start_)), paths);
  }

 private:
  Coercions& coercions(TypeId id) const { return direction_ == Direction::up ? id->up_coercions : id->down_coercions; }

  // All paths that begin with `head`. Each type is followed only once: there can be exponentially many ways to it.
  Coercions extend_chain(TypeId head) {
    if (const auto known = paths_.find(head); known != paths_.end()) return known->second;
    on_path_.insert(head);
    const Coercions onward = extend_chains(coercions(head));
    on_path_.erase(head);
    if (onward.empty()) return paths_[head] = {Coercion{head}};
    return paths_[head] = map_list(onward, [&](Coercion chain) { return chain.prepended(head); });
  }

  Coercions extend_chains(Coercions chains) {
    std::vector<Coercions> branches;
    for (Coercion chain : filter_list(chains, [&](Coercion chain) { return check_not_on_path(chain.front()); }))
      branches.push_back(extend_chain(chain.front()));
    Coercions paths;
    for (Coercions branch : branches | std::views::reverse) paths = check_coercion_ambiguity(branch, paths);
    return paths;
  }

  // A cycle shows in both directions; it is reported in one.
  bool check_not_on_path(TypeId id) const {
    if (!on_path_.contains(id)) return true;
    if (direction_ == Direction::up) cx_.error(id->position) << "Circular union type " << id->name;
    return false;
  }

  // The chains of `first` that meet none of `second`, then `second`.
  Coercions check_coercion_ambiguity(Coercions first, Coercions second) const {
    ListBuilder<Coercion> kept;
    for (Coercion chain : first) {
      if (chain_meets_chains(chain, second))
        cx_.error(chain.front()->position) << (direction_ == Direction::up ? "Upward" : "Downward")
                                           << " coercion for type " << chain.front()->name << " is ambiguous";
      else
        kept.push_back(chain);
    }
    return kept.finish(second);
  }

  Context& cx_;
  TypeId start_;
  Direction direction_;
  std::unordered_set<TypeId> on_path_{start_};
  std::unordered_map<TypeId, Coercions> paths_;
};

}  // namespace

void complete_coercion_paths(Context& cx, TypeId union_id, TypeId choice) {
  PathSearch(cx, choice, Direction::up).complete_step_to(union_id);
  PathSearch(cx, union_id, Direction::down).complete_step_to(choice);
}

}  // namespace vek
