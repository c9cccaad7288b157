// Equality, fold and rewrite for every term type at once.
//
// Each takes a handler: a callable with overloads for the types that it treats specially, such as `ValueExpr`, `Typing`
// or `ValueId`. Everything else is taken apart field by field, from left to right. A handler goes on below a node of
// its own by calling the `_children` form, so a walk consists of its special cases and nothing more.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "ast/ast.h"
#include "ast/fields.h"

namespace vek {

// Stands for a T and converts to nothing else, so that a handler for IdOrOp is not offered an Op.
template <class T>
struct Exactly {
  template <std::same_as<T> U>
  operator U() const;
};

// Whether a handler takes a T itself. An optional<T> can be made from anything that converts to T, so an overload for
// optional<T> accepts an Exactly<T> as well: on its own it would be offered every T, and beside an overload for T it
// makes that one ambiguous. Neither may happen: a T goes to the overload for T, or to none.
template <bool for_t_alone, bool for_t, bool for_optional>
constexpr bool handler_takes() {
  return for_optional ? for_t && !for_t_alone : for_t_alone;
}

template <class Handler, class T>
constexpr bool takes_one =
    handler_takes<std::invocable<const Handler&, Exactly<T>>, std::invocable<const Handler&, const T&>,
                  std::invocable<const Handler&, Exactly<std::optional<T>>>>();

template <class Handler, class T>
constexpr bool takes_two =
    handler_takes<std::invocable<const Handler&, Exactly<T>, Exactly<T>>,
                  std::invocable<const Handler&, const T&, const T&>,
                  std::invocable<const Handler&, Exactly<std::optional<T>>, Exactly<std::optional<T>>>>();

// ---- Equality

template <class T, class Handler>
bool equal_children(const T& a, const T& b, const Handler& handler);

// A handler's overloads are `bool(X, X)`.
template <class T, class Handler>
bool equal_with(const T& a, const T& b, const Handler& handler) {
  if constexpr (takes_two<Handler, T>)
    return handler(a, b);
  else
    return equal_children(a, b, handler);
}

template <class T, class Handler>
bool equal_children(const T& a, const T& b, const Handler& handler) {
  const auto equal = [&](const auto& x, const auto& y) { return equal_with(x, y, handler); };
  if constexpr (TermType<T>) {
    return a.match([&]<class C>(const C& fields) {
      const C* others = b.template as<C>();
      return others && equal_children(fields, *others, handler);
    });
  } else if constexpr (ListType<T>) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), equal);
  } else if constexpr (OptionalType<T>) {
    return a && b ? equal(*a, *b) : !a && !b;
  } else if constexpr (RecordType<T>) {
    return all_fields(a, b, equal);
  } else {
    return a == b;
  }
}

// Structural equality. Positions count, and entries are compared by identity.
bool operator==(TypeExpr a, TypeExpr b);
bool operator==(ValueExpr a, ValueExpr b);
bool operator==(ObjectExpr a, ObjectExpr b);

// ---- Fold

template <class T, class Handler>
void fold_children(const T& node, const Handler& handler);

// A handler's overloads are `void(X)`; it gathers its result itself.
template <class T, class Handler>
void fold(const T& node, const Handler& handler) {
  if constexpr (takes_one<Handler, T>)
    handler(node);
  else
    fold_children(node, handler);
}

template <class T, class Handler>
void fold_children(const T& node, const Handler& handler) {
  if constexpr (TermType<T>) {
    node.match([&](const auto& fields) { fold_children(fields, handler); });
  } else if constexpr (ListType<T>) {
    for (const auto& item : node) fold(item, handler);
  } else if constexpr (OptionalType<T>) {
    if (node) fold(*node, handler);
  } else if constexpr (RecordType<T>) {
    std::apply([&](const auto&... field) { (fold(field, handler), ...); }, fields_of(node));
  }
}

// ---- Rewrite

// Compares terms and lists by identity, so it looks no deeper than the fields of a record.
template <class T>
bool same_nodes(const T& a, const T& b) {
  if constexpr (TermType<T> || ListType<T>)
    return a.same_node(b);
  else if constexpr (OptionalType<T>)
    return a && b ? same_nodes(*a, *b) : !a && !b;
  else if constexpr (RecordType<T>)
    return all_fields(a, b, [](const auto& x, const auto& y) { return same_nodes(x, y); });
  else
    return a == b;
}

template <class T, class Handler>
T rewrite_children(const T& node, const Handler& handler);

// A handler's overloads are `X(X)`. What they leave as it was is shared with the result, not copied.
template <class T, class Handler>
T rewrite(const T& node, const Handler& handler) {
  if constexpr (takes_one<Handler, T>)
    return handler(node);
  else
    return rewrite_children(node, handler);
}

template <class T, class Handler>
List<T> rewrite_items(List<T> items, const Handler& handler) {
  ListBuilder<T> result;
  List<T> uncopied = items;
  for (List<T> rest = items; !rest.empty(); rest = rest.tail()) {
    const T item = rewrite(rest.front(), handler);
    if (same_nodes(item, rest.front())) continue;
    for (; !uncopied.same_node(rest); uncopied = uncopied.tail()) result.push_back(uncopied.front());
    result.push_back(item);
    uncopied = rest.tail();
  }
  return result.finish(uncopied);
}

template <JoinableListType L, class Handler>
L rewrite_items(L items, const Handler& handler) {
  bool changed = false;
  std::vector<typename L::value_type> rewritten;
  for (const auto& item : items) {
    rewritten.push_back(rewrite(item, handler));
    changed = changed || !same_nodes(rewritten.back(), item);
  }
  return changed ? L::of(rewritten) : items;
}

template <class T, class Handler>
T rewrite_children(const T& node, const Handler& handler) {
  if constexpr (TermType<T>) {
    return node.match([&](const auto& fields) {
      const auto rewritten = rewrite_children(fields, handler);
      return same_nodes(rewritten, fields) ? node : T(rewritten);
    });
  } else if constexpr (ListType<T>) {
    return rewrite_items(node, handler);
  } else if constexpr (OptionalType<T>) {
    return node ? T(rewrite(*node, handler)) : node;
  } else if constexpr (RecordType<T>) {
    return std::apply([&](const auto&... field) { return T{rewrite(field, handler)...}; }, fields_of(node));
  } else {
    return node;
  }
}

}  // namespace vek
