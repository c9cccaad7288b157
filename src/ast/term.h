// Terms: typed, immutable trees on the term heap.
//
// A constructor is a plain struct with named fields, and a term type is the list of its constructors:
//
//   TypeExpr t = type_expr::fin_set{element};                  // allocates
//   if (auto* set = t.as<type_expr::fin_set>()) ...            // one case
//   t.match([&](const type_expr::fin_set& set) { ... }, ...);  // every case, or it does not compile
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "support/failure.h"
#include "support/heap.h"

namespace vek {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

template <class First, class... Others>
class Term {
  struct Deduced;

  template <class C>
  static constexpr bool is_constructor = OneOf<C, First, Others...>;

 public:
  using TermBase = Term;

  // No term yet: a slot that is assigned before it is read.
  Term() = default;

  template <class C>
    requires is_constructor<C>
  Term(const C& constructor) {
    if constexpr (std::is_empty_v<C>)
      node_ = &shared_node<C>;
    else
      node_ = make<Node<C>>(Header{tag_of<C>()}, constructor);
  }

  // Whether the term is built by one of these constructors.
  template <class... Cs>
    requires(is_constructor<Cs> && ...)
  bool is() const {
    return ((node_->tag == tag_of<Cs>()) || ...);
  }

  // The fields, or null if another constructor built the term.
  template <class C>
  const C* as() const {
    return is<C>() ? &fields<C>(node_) : nullptr;
  }

  // The fields, where no other constructor can occur.
  template <class C>
  const C& get(std::source_location where = std::source_location::current()) const {
    if (!is<C>()) no_rule_applicable(where);
    return fields<C>(node_);
  }

  // Calls the case that takes the term's constructor; a case that takes `const auto&` is the default. The result type
  // is that of the first constructor's case, unless it is given: `match<TypeExpr>(...)`.
  template <class Given = Deduced, class... Cases>
  decltype(auto) match(const Cases&... cases) const {
    using Visitor = Overloaded<Cases...>;
    if constexpr (std::same_as<Given, Deduced>)
      return dispatch<std::invoke_result_t<const Visitor&, const First&>>(Visitor{cases...});
    else
      return dispatch<Given>(Visitor{cases...});
  }

  // Identity, which implies equality and is cheaper. Structural equality is `==`, in ast/generic.h.
  bool same_node(Term other) const { return node_ == other.node_; }
  const void* address() const { return node_; }

  // A byte that a reading of the term may keep in its node: what the term implies, which never changes, found once.
  // It starts at zero. Class environments keep in it the kinds of entry that they declare.
  std::uint8_t& memo() const { return node_->memo; }

 private:
  struct Header {
    std::uint8_t tag;
    mutable std::uint8_t memo = 0;
  };
  template <class C>
  struct Node : Header {
    C fields;
  };

  template <class C>
  static consteval std::uint8_t tag_of() {
    std::uint8_t tag = 0;
    static_cast<void>(std::same_as<C, First> || ((++tag, std::same_as<C, Others>) || ...));
    return tag;
  }

  // A constructor without fields needs only one node.
  template <class C>
  static constexpr Node<C> shared_node{{tag_of<C>()}, {}};

  template <class C>
  static const C& fields(const Header* node) {
    return static_cast<const Node<C>*>(node)->fields;
  }

  template <class Return, class Visitor, class C>
  static Return call(const Visitor& visitor, const Header* node) {
    return visitor(fields<C>(node));
  }

  template <class Return, class Visitor>
  Return dispatch(const Visitor& visitor) const {
    using Call = Return (*)(const Visitor&, const Header*);
    static constexpr Call table[] = {call<Return, Visitor, First>, call<Return, Visitor, Others>...};
    return table[node_->tag](visitor, node_);
  }

  const Header* node_ = nullptr;
};

template <class T>
concept TermType = requires { typename T::TermBase; };

}  // namespace vek
