/*
 * Builds and combines the alternative typings of an expression, each a type with its accesses.
 * Tuples are the larger part: built_products decides how many alternatives to build,
 * first_tuple_products builds that many from the last component to the first, and
 * tuple_count_beyond counts the others exactly. The remaining functions merge accesses or find
 * upper bounds between two sets of alternatives. Functions on tuples need at least one component.
 */
#include "values/results.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string>
#include <vector>

#include "types/accesses.h"
#include "types/relation.h"

namespace vek {

Result readonly_result(TypeExpr type) { return {type, {.reads = {resolved_access::free{}}}}; }

// Fills four access lists alike, where readonly_result fills the reads only.
Result effects_result(TypeExpr type) {
  const Accesses all = {resolved_access::free{}};
  return {type, {all, all, all, all}};
}

TypeExpr literal_type(ValueLiteral literal) {
  using namespace value_literal;
  return literal.match<TypeExpr>([](unit) { return type_expr::unit{}; }, [](bool_true) { return type_expr::bool_{}; },
                                 [](bool_false) { return type_expr::bool_{}; }, [](int_) { return type_expr::int_{}; },
                                 [](real) { return type_expr::real{}; }, [](text) { return type_expr::text{}; },
                                 [](char_) { return type_expr::char_{}; });
}

Results value_ids_to_results(List<ValueId> ids) {
  Results results;
  results.reserve(ids.length());
  for (ValueId id : ids) results.push_back(plain_result(id->type));
  return results;
}

Effects effects_of_results(std::span<const Result> results) {
  Effects effects;
  // Goes from last to first, so that the accesses of each result are put in front of those that
  // follow it.
  for (const Result& result : results | std::views::reverse) effects = union_effects(result.effects, effects);
  return effects;
}

// Works on its own copy of the results, so the caller's stay as they were unless moved in.
Results add_effects(const Effects& effects, Results results) {
  for (Result& result : results) result.effects = union_effects(effects, result.effects);
  return results;
}

Results add_effects_of(const Results& source, Results target) {
  return add_effects(effects_of_results(source), std::move(target));
}

namespace {

// Counts components, not tuples: the more components a tuple has, the fewer alternatives of it are
// built.
constexpr std::size_t most_built_components = std::size_t{1} << 20;

// The components of one alternative of a tuple, and its effects. Its product type is built once it is complete, so
// that `(a, b, c)` builds one product, not three.
struct TupleAlternative {
  List<TypeExpr> components;
  Effects effects;
};
using TupleAlternatives = SmallVector<TupleAlternative, 1>;

// The last component keeps its type as it is; brackets and subtypes are stripped from the heads
// only.
TupleAlternative last_component(const Result& last) { return {{last.type}, last.effects}; }

TupleAlternative with_head(TypeExpr head_type, const Result& head, const TupleAlternative& rest) {
  return {rest.components.prepended(head_type), union_effects(head.effects, rest.effects)};
}

Result product_result(const TupleAlternative& tuple) { return {type_expr::product{tuple.components}, tuple.effects}; }

// The product of one alternative of each component, which `chosen` gives by the component's place.
template <class Chosen>
Result product_of(std::span<const Results> components, const Chosen& chosen) {
  TupleAlternative tuple = last_component(chosen(components.size() - 1));
  // Tests k before lowering it, so the loop ends after place 0 although the index is unsigned. For
  // three components it visits 1 and then 0, place 2 being the start.
  for (std::size_t k = components.size() - 1; k-- > 0;) {
    const Result& head = chosen(k);
    tuple = with_head(strip_brackets_and_subtypes(head.type), head, tuple);
  }
  return product_result(tuple);
}

// Each head, without its brackets and subtypes, in front of each tuple; only the first `limit` of them.
TupleAlternatives with_heads(const Results& heads, const TupleAlternatives& tuples, std::size_t limit) {
  TupleAlternatives longer;
  for (const Result& head : heads) {
    const TypeExpr first = strip_brackets_and_subtypes(head.type);
    for (const TupleAlternative& rest : tuples) {
      // Cutting short is sound at each step: heads are the outer loop, so the first `limit` longer
      // tuples use no more than the first `limit` tails.
      if (longer.size() == limit) return longer;
      longer.push_back(with_head(first, head, rest));
    }
  }
  return longer;
}

// A count that may not fit in a word: in base 10^9, the lowest digit first.
class LongCount {
 public:
  // Digit times factor plus carry must fit in 64 bits, which holds for factors up to about 18 *
  // 10^9. With the digit 500000000 and the factor 3, the digit stays 500000000 and 1 is carried.
  void multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& digit : digits_) {
      const std::uint64_t product = digit * factor + carry;
      digit = product % base;
      carry = product / base;
    }
    for (; carry > 0; carry /= base) digits_.push_back(carry % base);
  }

  bool above(std::uint64_t small) const { return digits_.size() > 1 || digits_.front() > small; }

  // Of a count above it.
  void subtract(std::uint64_t small) {
    // The number taken away must not exceed the base, as one borrow from the next digit has to
    // cover it. For 3000000000 - 5 the digits 0 and 3 become 999999995 and 2, which is 2999999995.
    for (std::uint64_t& digit : digits_) {
      const bool borrow = digit < small;
      digit = borrow ? digit + base - small : digit - small;
      small = borrow ? 1 : 0;
    }
    while (digits_.size() > 1 && digits_.back() == 0) digits_.pop_back();
  }

  std::string text() const {
    // The highest digit is written plainly and each lower one filled up to nine places: the digits
    // 5 and 2, lowest first, give 2000000005.
    std::string text = std::to_string(digits_.back());
    for (std::uint64_t digit : digits_ | std::views::reverse | std::views::drop(1)) {
      const std::string lower = std::to_string(digit);
      text += std::string(9 - lower.size(), '0') + lower;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t base = 1'000'000'000;
  // Starts as the number 1, the product of no factors, and never becomes empty, which front() and
  // back() rely on.
  std::vector<std::uint64_t> digits_{1};
};

}  // namespace

BuiltProducts built_products(std::span<const Results> components) {
  // Twenty components give 1048576 / 20 = 52428 tuples at most. With three typings each, the count
  // reaches 19683 after nine and stops at 52429 from the tenth on, so the answer is 52428 and not
  // all.
  const std::size_t most = std::max<std::size_t>(1, most_built_components / components.size());
  std::size_t count = 1;  // up to one past the most
  // Both factors are capped before they are multiplied, so the product cannot overflow. A
  // component without alternatives makes the count 0, which is then all there is.
  for (const Results& component : components) count = std::min(count * std::min(component.size(), most + 1), most + 1);
  return {std::min(count, most), count <= most};
}

Results first_tuple_products(std::span<const Results> components, std::size_t count) {
  // `(x, 1)`: most tuples have one alternative, which needs no list of the alternatives of their tails.
  if (count == 1)
    return {product_of(components, [&](std::size_t k) -> const Result& { return components[k].front(); })};
  // With 2 and 3 alternatives and a count of 4, the tails b1, b2, b3 grow into a1 b1, a1 b2, a1
  // b3, a2 b1. A count of 0 gives no products.
  TupleAlternatives tuples;
  for (const Result& last : components.back() | std::views::take(count)) tuples.push_back(last_component(last));
  for (const Results& component : components.first(components.size() - 1) | std::views::reverse)
    tuples = with_heads(component, tuples, count);
  Results products;
  products.reserve(tuples.size());
  for (const TupleAlternative& tuple : tuples) products.push_back(product_result(tuple));
  return products;
}

std::string tuple_count_beyond(std::span<const Results> components, std::size_t shown) {
  LongCount count;
  for (const Results& component : components) count.multiply(component.size());
  // Tested first because subtract needs a count above what it takes away.
  if (!count.above(shown)) return {};
  count.subtract(shown);
  return count.text();
}

Results tuple_results(std::span<const Results> components) {
  return first_tuple_products(components, built_products(components).count);
}

// Needs one index for each component, within that component's alternatives; neither is tested
// here.
Result tuple_product(std::span<const Results> components, std::span<const std::size_t> chosen) {
  return product_of(components, [&](std::size_t k) -> const Result& { return components[k][chosen[k]]; });
}

std::optional<Result> lub_result_with_results(Context& cx, const Result& result, const Results& others) {
  // The order of `others` decides: the search ends at the first that has a bound, even if a later
  // one would fit too. The accesses of both sides are joined.
  for (const Result& other : others) {
    const TypeExpr bound = combine_types(cx, result.type, other.type);
    if (!bound.is<type_expr::none>()) return Result{bound, union_effects(result.effects, other.effects)};
  }
  return std::nullopt;
}

// Gives at most one bound for each of `first`, in that order, so swapping the arguments can change
// the outcome. With Int and Bool against Bool alone, Int drops out and Bool remains.
Results lub_results(Context& cx, const Results& first, const Results& second) {
  Results bounds;
  for (const Result& result : first)
    if (const auto bound = lub_result_with_results(cx, result, second)) bounds.push_back(*bound);
  return bounds;
}

}  // namespace vek
