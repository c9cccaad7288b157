// Reaches the fields of any constructor or record, so that the generic operations are written once for all of them.
#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ast/joinable_list.h"
#include "ast/list.h"
#include "support/position.h"

namespace vek {

template <class T>
concept JoinableListType = requires { &T::joined; } && !std::is_aggregate_v<T>;

template <class T>
concept ListType = std::same_as<T, List<typename T::value_type>> || JoinableListType<T>;

template <class T>
concept OptionalType = std::same_as<T, std::optional<typename T::value_type>>;

// A constructor, or a type of one constructor. What is neither this nor a term, a list or an optional is a leaf.
template <class T>
concept RecordType = std::is_aggregate_v<T> && !std::same_as<T, Pos>;

// A tuple of references to the fields. Their number is the most initialisers that the record accepts.
template <RecordType T>
auto fields_of(const T& record) {
  if constexpr (requires { T{{}, {}, {}, {}, {}, {}, {}, {}}; }) {
    const auto& [a, b, c, d, e, f, g, h] = record;
    return std::tie(a, b, c, d, e, f, g, h);
  } else if constexpr (requires { T{{}, {}, {}, {}, {}, {}}; }) {
    const auto& [a, b, c, d, e, f] = record;
    return std::tie(a, b, c, d, e, f);
  } else if constexpr (requires { T{{}, {}, {}, {}, {}}; }) {
    const auto& [a, b, c, d, e] = record;
    return std::tie(a, b, c, d, e);
  } else if constexpr (requires { T{{}, {}, {}, {}}; }) {
    const auto& [a, b, c, d] = record;
    return std::tie(a, b, c, d);
  } else if constexpr (requires { T{{}, {}, {}}; }) {
    const auto& [a, b, c] = record;
    return std::tie(a, b, c);
  } else if constexpr (requires { T{{}, {}}; }) {
    const auto& [a, b] = record;
    return std::tie(a, b);
  } else if constexpr (!std::is_empty_v<T>) {
    const auto& [a] = record;
    return std::tie(a);
  } else {
    return std::tuple<>();
  }
}

// Whether `test` holds for each field of `a` together with the same field of `b`.
template <RecordType T, class Test>
bool all_fields(const T& a, const T& b, const Test& test) {
  const auto xs = fields_of(a);
  const auto ys = fields_of(b);
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return (test(std::get<i>(xs), std::get<i>(ys)) && ...);
  }(std::make_index_sequence<std::tuple_size_v<decltype(xs)>>());
}

}  // namespace vek
