// Interned identifiers: one number for each distinct text, so that comparing two is comparing two integers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace vek {

// Identifiers outlive the term heap: they stay valid until the process ends. The default one is the empty text.
class Ident {
 public:
  Ident() = default;
  explicit Ident(std::uint32_t number) : number_(number) {}

  std::uint32_t number() const { return number_; }
  std::string_view text() const;

  bool operator==(const Ident&) const = default;

 private:
  std::uint32_t number_ = 0;
};

Ident intern_text(std::string_view text);

// Makes room for this many new identifiers at once, as a long text may bring: the table need not grow until then.
void make_room_for_identifiers(std::size_t count);

// A name that vekck makes up: ("x", 12) gives `x12_`.
Ident numbered_name(std::string_view stem, int number);

std::ostream& operator<<(std::ostream& out, Ident ident);

}  // namespace vek

template <>
struct std::hash<vek::Ident> {
  std::size_t operator()(vek::Ident ident) const noexcept { return ident.number(); }
};
