// Answers kept by the nodes that they are about, for the walks over types that meet a shared part again, as those of
// `B = A >< A, C = B >< B, ...` do. Most walks keep a few, which are searched in turn: hashing them, or allocating a
// tree node for each, would cost more than the walk.
#pragma once

#include <cstddef>
#include <map>

#include "support/small_vector.h"

namespace vek {

template <class Key, class Answer>
class NodeMemo {
 public:
  const Answer* find(const Key& key) const {
    for (const Entry& entry : few_)
      if (entry.key == key) return &entry.answer;
    const auto found = many_.find(key);
    return found == many_.end() ? nullptr : &found->second;
  }

  // The key must not be kept yet.
  Answer keep(const Key& key, Answer answer) {
    if (few_.size() < few_capacity)
      few_.push_back({key, answer});
    else
      many_.emplace(key, answer);
    return answer;
  }

 private:
  struct Entry {
    Key key;
    Answer answer;
  };
  static constexpr std::size_t few_capacity = 8;

  SmallVector<Entry, few_capacity> few_;
  std::map<Key, Answer> many_;
};

}  // namespace vek
