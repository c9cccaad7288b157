// The alternatives of an expression, and the ways to combine them. Nothing here reports an error.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "env/context.h"
#include "support/small_vector.h"

namespace vek {

// The ways to type an expression: several if it is overloaded, none if an error has been reported in it. Whoever gets
// none stays silent, so that one mistake gives one message.
using Results = SmallVector<Result, 1>;

// What a context expects: no accesses, only reads, or any accesses.
inline Result plain_result(TypeExpr type) { return {type}; }
Result readonly_result(TypeExpr type);
Result effects_result(TypeExpr type);

TypeExpr literal_type(ValueLiteral literal);

Results value_ids_to_results(List<ValueId> ids);

// The accesses of all alternatives together.
Effects effects_of_results(std::span<const Result> results);

// Puts the accesses in front of those of each alternative.
Results add_effects(const Effects& effects, Results results);
Results add_effects_of(const Results& source, Results target);

// The alternatives of a tuple are the cross product of its components' alternatives, the first component's outermost.
// So many of them are built: all, unless they would hold more than 2^20 components in all, when only the first are,
// but at least one. Twenty arguments of three typings each would otherwise make 3^20 products; no module that a
// person writes comes near the limit.
struct BuiltProducts {
  std::size_t count;
  bool all;
};
BuiltProducts built_products(std::span<const Results> components);

// The first `count` alternatives of the tuple.
Results first_tuple_products(std::span<const Results> components, std::size_t count);

// How many alternatives the tuple has beyond its first `shown`, in decimal, or nothing if none: a tuple of many
// typings has more than fit in a word.
std::string tuple_count_beyond(std::span<const Results> components, std::size_t shown);

// As many alternatives of the tuple as may be built.
Results tuple_results(std::span<const Results> components);

// The alternative of the tuple made of these alternatives of its components.
Result tuple_product(std::span<const Results> components, std::span<const std::size_t> chosen);

// The least upper bound with the first of `others` that has one.
std::optional<Result> lub_result_with_results(Context& cx, const Result& result, const Results& others);

// The same for each of `first`. Those that find no partner drop out.
Results lub_results(Context& cx, const Results& first, const Results& second);

}  // namespace vek
