// What the renderings are put together from: lists with separators, and parts that may be absent.
#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "print/render.h"

namespace vek {

// Something to write, put off until `<<` reaches it, so that a rendering reads as one line:
//   out << '(' << joined(bindings) << ')';
template <class Write>
struct Deferred {
  Write write;

  friend std::ostream& operator<<(std::ostream& out, const Deferred& piece) {
    piece.write(out);
    return out;
  }
};
template <class Write>
Deferred(Write) -> Deferred<Write>;

// Each item as `write(out, item)` writes it, with the separator between neighbours.
template <class Items, class Write>
auto joined(Items items, std::string_view separator, Write write) {
  return Deferred{[=](std::ostream& out) {
    std::string_view before;
    for (const auto& item : items) write(out << std::exchange(before, separator), item);
  }};
}

template <class Items>
auto joined(Items items, std::string_view separator = ", ") {
  return joined(items, separator, [](std::ostream& out, const auto& item) { out << item; });
}

// The list between two brackets; nothing at all if it is empty.
template <class T>
auto enclosed_if_any(char open, List<T> items, char close) {
  return Deferred{[=](std::ostream& out) {
    if (!items.empty()) out << open << joined(items) << close;
  }};
}

template <class T>
auto if_any(const std::optional<T>& part) {
  return Deferred{[&part](std::ostream& out) {
    if (part) out << *part;
  }};
}

// A resolved name: with the qualification that it was written with, or else with the objects around its entry.
template <class Id>
auto occurrence(Id id, OptQualification qualification) {
  return Deferred{[=](std::ostream& out) {
    out << (qualification ? print_opt_qualification(qualification) : print_object_path(enclosing_objects(id)));
    out << id->name;
  }};
}

template <class Piece>
std::string text_of(const Piece& piece) {
  std::ostringstream out;
  out << piece;
  return std::move(out).str();
}

}  // namespace vek
