// Whether the type of a variable or channel lets its functions access that very variable or channel:
// `variable v : Unit -> read v Int` is circular. Only the outermost function types count.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "env/context.h"

namespace vek {

// Reports each outermost function of the type that may access the entry, once for each such function. The names of
// one declaration share its type, so its functions are gathered once for them all: `variable v1, ..., vn : T` walks
// T once, and holds each name only against those functions that could let it through.
class SelfDependencyCheck {
 public:
  explicit SelfDependencyCheck(Context& cx) : cx_(cx) {}

  void operator()(VariableId id);
  void operator()(ChannelId id);

 private:
  template <class Id>
  void check(Id id, std::string_view kind, ResolvedAccess access, std::array<AccessMode, 2> modes);
  void gather(TypeExpr part, std::array<AccessMode, 2> modes);

  Context& cx_;
  std::optional<TypeExpr> type_;
  // Of the functions that access only entries by name, how many name each entry; those that access `any`, the
  // whole of an object or `free` are held against every name.
  std::unordered_map<const void*, int> naming_;
  std::vector<const Effects*> open_;
};

}  // namespace vek
