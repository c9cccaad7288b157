#include "values/union_paths.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "types/relation.h"

namespace vek {
namespace {

using ListsRead = std::vector<std::pair<TypeId, Coercions>>;

Coercions& coercions(TypeId id, Direction direction) {
  return direction == Direction::up ? id->up_coercions : id->down_coercions;
}

Coercions drop_chain_headed_by(TypeId head, Coercions chains) {
  ListBuilder<Coercion> before;
  for (Coercions rest = chains; !rest.empty(); rest = rest.tail()) {
    if (rest.front().front() == head) return before.finish(rest.tail());
    before.push_back(rest.front());
  }
  return chains;
}

// Whether the chain has an entry of the paths that it is held against.
class Meeting {
 public:
  explicit Meeting(Coercions paths) {
    for (Coercion chain : paths) entries_.insert(chain.begin(), chain.end());
  }

  bool meets(Coercion chain) const {
    return std::ranges::any_of(chain, [&](TypeId id) { return entries_.contains(id); });
  }

 private:
  std::unordered_set<TypeId> entries_;
};

// Follows the coercions in one direction, away from one type.
class PathSearch {
 public:
  PathSearch(Context& cx, TypeId start, Direction direction) : cx_(cx), start_(start), direction_(direction) {}

  // All paths that begin with `head`, the step after the start.
  Coercions paths_from(TypeId head) { return extend_chain(head).paths; }

  // The chains of `first` that meet none of `second`, then `second`.
  Coercions check_coercion_ambiguity(Coercions first, Coercions second) {
    const Meeting meeting(second);
    ListBuilder<Coercion> kept;
    for (Coercion chain : first) {
      if (meeting.meets(chain))
        report_ambiguity(chain.front());
      else
        kept.push_back(chain);
    }
    return kept.finish(second);
  }

  void report_ambiguity(TypeId head) {
    ++reports_;
    cx_.error(head->position) << (direction_ == Direction::up ? "Upward" : "Downward") << " coercion for type "
                              << head->name << " is ambiguous";
  }

 private:
  struct Found {
    Coercions paths;
    ListsRead lists_read;
    bool settled;  // found without a message and without a cycle
  };

  std::unordered_map<TypeId, KnownCoercionPaths>& known() const {
    return direction_ == Direction::up ? cx_.known_paths_up : cx_.known_paths_down;
  }

  // Each type is followed only once in a search: there can be exponentially many ways to it. What an earlier search
  // found settled is taken over while the lists that it read are unchanged and none of them leads back to the path.
  const Found& extend_chain(TypeId head) {
    if (const auto found = found_.find(head); found != found_.end()) return found->second;
    if (const KnownCoercionPaths* known = still_known(head)) return found_[head] = {known->paths, known->lists_read, true};
    on_path_.insert(head);
    Found found = extend_chains(head);
    on_path_.erase(head);
    if (found.settled) known()[head] = {found.paths, found.lists_read};
    return found_[head] = std::move(found);
  }

  const KnownCoercionPaths* still_known(TypeId head) const {
    const auto known = this->known().find(head);
    if (known == this->known().end()) return nullptr;
    for (const auto& [id, list] : known->second.lists_read)
      if (!coercions(id, direction_).same_node(list) || on_path_.contains(id)) return nullptr;
    return &known->second;
  }

  // A stored list holds one chain for each path below its first step; each distinct step is followed once, so that
  // in `U2 = U1 | S2` the two paths of `U1 = S0 | S1` do not meet themselves.
  Found extend_chains(TypeId head) {
    const int reports = reports_;
    Found found{{}, {{head, coercions(head, direction_)}}, true};
    std::unordered_set<TypeId> followed{head};
    std::vector<Coercions> branches;
    for (Coercion chain : coercions(head, direction_)) {
      if (!followed.insert(chain.front()).second) continue;
      if (!check_not_on_path(chain.front())) {
        found.settled = false;
        continue;
      }
      const Found& below = extend_chain(chain.front());
      found.settled = found.settled && below.settled;
      for (const auto& read : below.lists_read)
        if (followed.insert(read.first).second) found.lists_read.push_back(read);
      branches.push_back(below.paths);
    }
    for (Coercions branch : branches | std::views::reverse) found.paths = check_coercion_ambiguity(branch, found.paths);
    found.paths = found.paths.empty() ? Coercions{Coercion{head}}
                                      : map_list(found.paths, [&](Coercion chain) { return chain.prepended(head); });
    found.settled = found.settled && reports_ == reports;
    return found;
  }

  // A cycle shows in both directions; it is reported in one.
  bool check_not_on_path(TypeId id) {
    if (!on_path_.contains(id)) return true;
    if (direction_ == Direction::up) {
      ++reports_;
      cx_.error(id->position) << "Circular union type " << id->name;
    }
    return false;
  }

  Context& cx_;
  TypeId start_;
  Direction direction_;
  int reports_ = 0;
  std::unordered_set<TypeId> on_path_{start_};
  std::unordered_map<TypeId, Found> found_;
};

}  // namespace

void UnionPaths::complete_step_to(TypeId choice) {
  PathSearch up(cx_, choice, Direction::up);
  choice->up_coercions = up.check_coercion_ambiguity(drop_chain_headed_by(union_, choice->up_coercions),
                                                     up.paths_from(union_));

  PathSearch down(cx_, union_, Direction::down);
  const Coercions paths = down.paths_from(choice);
  if (const auto step = std::ranges::find(down_, choice, &Coercion::front); step != down_.end()) down_.erase(step);
  const Meeting meeting(paths);
  std::erase_if(down_, [&](Coercion chain) {
    if (!meeting.meets(chain)) return false;
    down.report_ambiguity(chain.front());
    return true;
  });
  down_.insert(down_.end(), paths.begin(), paths.end());
  changed_ = true;
}

void UnionPaths::finish() {
  if (changed_) union_->down_coercions = to_list(down_);
}

}  // namespace vek
