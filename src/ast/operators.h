// The operator symbols, and the names of values, which may be identifiers or operators.
#pragma once

#include <cstdint>
#include <optional>

#include "support/ident.h"

namespace vek {

enum class Op : std::uint8_t {
  // infix
  eq,
  neq,
  eqeq,
  gt,
  lt,
  ge,
  le,
  supset,
  subset,
  supseteq,
  subseteq,
  isin,
  notisin,
  rem,
  caret,
  union_,
  override,
  mult,
  div,
  hash,
  inter,
  exp,
  // prefix
  abs,
  int_,
  real,
  card,
  len,
  inds,
  elems,
  hd,
  tl,
  dom,
  rng,
  wait,
  // both
  plus,
  minus,
};

inline constexpr std::uint32_t op_count = static_cast<std::uint32_t>(Op::minus) + 1;

enum class LogicalConnective : std::uint8_t { implies, or_, and_, not_ };

enum class Combinator : std::uint8_t { ext_choice, int_choice, parallel, interlock, sequence };

enum class Quantifier : std::uint8_t { all, exists, exists1 };

// One number: the operators come first, the identifiers after them.
class IdOrOp {
 public:
  IdOrOp() = default;
  IdOrOp(Ident ident) : number_(op_count + ident.number()) {}
  IdOrOp(Op op) : number_(static_cast<std::uint32_t>(op)) {}

  std::optional<Ident> as_ident() const {
    if (number_ < op_count) return std::nullopt;
    return Ident(number_ - op_count);
  }
  std::optional<Op> as_op() const {
    if (number_ >= op_count) return std::nullopt;
    return static_cast<Op>(number_);
  }
  std::uint32_t number() const { return number_; }

  bool operator==(const IdOrOp&) const = default;

 private:
  std::uint32_t number_ = op_count;
};

}  // namespace vek
