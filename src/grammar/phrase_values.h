// The values of the parser's phrases. The parser copies a value at every step, a word at a time, and the copy of a word
// that was written in parts waits until every part is stored; so each value is one word, written whole: a term, a
// list, a pointer, a sequence (`grammar/sequence.h`), or one of these two.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "support/heap.h"

namespace vek {

// A value smaller than a word, widened to one: `Word<Op>`. `*$1` is the value where a conversion of it would be the
// second in a row, as from `Word<Ident>` to `IdOrOp`.
template <class T>
  requires std::is_trivially_copyable_v<T> && (sizeof(T) < sizeof(std::uint64_t))
class Word {
 public:
  Word() = default;
  template <std::convertible_to<T> From>
  Word(const From& value) : bits_(std::bit_cast<std::uint64_t>(Padded{value, {}})) {}

  operator T() const { return std::bit_cast<Padded>(bits_).value; }
  T operator*() const { return *this; }

 private:
  struct Padded {
    T value;
    char padding[sizeof(std::uint64_t) - sizeof(T)];
  };

  std::uint64_t bits_;
};

// An optional part of a phrase, such as `pre c`: null where there is none, or else a copy on the heap.
template <class T>
class Maybe {
 public:
  Maybe() = default;
  Maybe(const T& value) : value_(make<T>(value)) {}

  operator std::optional<T>() const { return value_ ? std::optional(*value_) : std::nullopt; }

 private:
  const T* value_ = nullptr;
};

}  // namespace vek
