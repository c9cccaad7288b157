// From the names of types, values, variables and channels to their entries.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "env/context.h"
#include "support/small_vector.h"
#include "types/relation.h"

namespace vek {

// A value name may be overloaded: it denotes every visible entry, except those that an inner one of an overlapping
// type hides. Outer entries come first.
using ValueIds = List<ValueId>;

// The sorts that the few typings of an argument take, none if one of them takes no sort that relates to nothing but
// itself: what `ValueMeanings::taking` asks for.
class IsolatedSorts {
 public:
  static constexpr std::size_t most = 4;

  bool add(SortAt sort) {
    if (!sort.sort || count_ == most) return false;
    sorts_[count_++] = sort;
    return true;
  }

  bool empty() const { return count_ == 0; }
  std::span<const SortAt> sorts() const { return {sorts_.data(), count_}; }

 private:
  std::array<SortAt, most> sorts_{};
  std::size_t count_ = 0;
};

// Those of alternatives that each have a `type`.
template <class Typings>
IsolatedSorts isolated_sorts_of(const Typings& typings) {
  IsolatedSorts sorts;
  if (typings.size() > sorts.most) return sorts;
  for (const auto& typing : typings)
    if (!sorts.add(isolated_sort_at(typing.type))) return {};
  return sorts;
}

// Those of the first component of a tuple, where it takes them at its start: a sort that it takes further on, as
// `Int >< T0` takes T0, is not one that the tuple takes there, nor is a next sort of the component.
template <class Typings>
IsolatedSorts isolated_first_sorts_of(const Typings& typings) {
  const IsolatedSorts all = isolated_sorts_of(typings);  // kept here: a range over a temporary's view outlives it
  IsolatedSorts first;
  for (const SortAt sort : all.sorts())
    if (sort.component != 0 || !first.add(sort.without_next())) return {};
  return first;
}

// The meanings of a value name as the walk through the scope found them: the entries of each part, and which parts
// hide which. They are put in order only when asked: all of them, or those that may take a given argument. So
// `load(db(i))`, where a thousand records share the field `load`, puts one or two of them in order, not a thousand.
class ValueMeanings {
 public:
  using Node = int;
  static constexpr Node nothing = -1;

  bool empty() const { return root_ == nothing; }
  ValueIds all(Context& cx) const { return in_order(cx, root_, {}); }
  ValueIds listed_in(Context& cx, Node node) const { return in_order(cx, node, {}); }

  // Those of `all` that may take an argument whose every typing takes one of these sorts, each related to nothing but
  // itself: a function whose parameter takes another sort cannot take it.
  ValueIds taking(Context& cx, std::span<const SortAt> sorts) const { return in_order(cx, root_, {sorts, true}); }
  // Whether `taking` may read fewer meanings than `all`: some are those of a long chain of `extend`s, or of a part that
  // declares many of the name. Otherwise it is not worth reading the sorts that an argument takes.
  bool sorted_by_sort() const;

  // Whether the type overlaps one of `all`, sought from the newest meanings out: in a long chain of `extend`s, those of
  // the newest part that has some are the first looked at, and hide none of their own.
  bool overlap(Context& cx, TypeExpr type) const;

  // What the walk builds: the entries of a name in one part, a list already in order, and the inner meanings together
  // with those of the outer that they leave visible.
  Node part(const Declarations<ValueId>& values, IdOrOp name);
  Node listed(ValueIds ids);
  Node merged(Node outer, Node inner);
  // The parts that the records of a name offer, each inside those older than it, all inside `outer`; joined only when
  // asked.
  Node offered(const Offers& offers, IdOrOp name, Node outer);
  void set_root(Node root) { root_ = root; }
  Node root() const { return root_; }

 private:
  struct Sorts {
    std::span<const SortAt> taken{};
    bool only = false;  // if false, every meaning
  };
  struct Entry {
    std::optional<Declarations<ValueId>> values;  // of a part, or none for a list in order
    IdOrOp name;
    ValueIds ids;
    Node outer = nothing;
    Node inner = nothing;
    const Offers* offers = nullptr;  // whose records of the name are inside `outer`
  };

  // Inner meanings, which hide the outer ones that they overlap: a list, or all that the records of a chain offer.
  struct Hiding {
    ValueIds ids;
    const Entry* records = nullptr;
  };

  ValueIds in_order(Context& cx, Node node, Sorts sorts) const;
  ValueIds offered_in_order(Context& cx, const Entry& records, Sorts sorts) const;
  ValueIds merged_part_by_part(Context& cx, const Entry& records, Sorts sorts) const;
  static ValueIds part_meanings(const Declarations<ValueId>& values, IdOrOp name, Sorts sorts);
  template <class InnerOf>
  ValueIds merged_in_order(Context& cx, ValueIds outer, const InnerOf& inner_of, Sorts sorts) const;
  bool hidden(Context& cx, ValueId value, std::span<const Hiding> hiding) const;
  bool overlap_unhidden(Context& cx, TypeExpr type, Node node, std::vector<Hiding>& hiding) const;

  SmallVector<Entry, 4> nodes_;
  Node root_ = nothing;
};

// As written in the current scope. A result that is null or empty is not reported, but a misused array qualifier of a
// value, variable or channel is. A bound name hides every variable of that name further out.
TypeId lookup_type_name(Context& cx, Name name);
VariableId lookup_variable_name(Context& cx, Name name);
ChannelId lookup_channel_name(Context& cx, Name name);
ValueIds collect_value_ids(Context& cx, Name name);

// Adds the predefined meanings of an operator to `collect_value_ids`, and reports a name that denotes nothing.
ValueIds lookup_value_name(Context& cx, Pos pos, Name name);
ValueMeanings find_value_meanings(Context& cx, Pos pos, Name name);

// What the classes of a scope offer from outside under a plain name: `Scope{env}` asks one class. Defined for types,
// variables, channels and objects.
template <class Id>
Id lookup_from_outside(Context& cx, const Scope& scope, IdOrOp name);
ValueIds collect_values_from_outside(Context& cx, const Scope& scope, IdOrOp name);
ValueMeanings find_values_from_outside(Context& cx, const Scope& scope, IdOrOp name);

// The meanings of `name` that the user's leave visible among the predefined ones, then the user's.
ValueIds with_predefined_meanings(Context& cx, IdOrOp name, ValueIds declared);

// Whether an entry of this name in the innermost local scope, or in the current part if none is open, has a type that
// overlaps `type`.
bool overlaps_innermost_value(Context& cx, IdOrOp name, TypeExpr type);

// Whether the type overlaps that of one of the entries, or is `any`.
bool type_overlaps_value_ids(Context& cx, TypeExpr type, ValueIds ids);

}  // namespace vek
