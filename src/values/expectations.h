// Holds what was found against what the context demands, and reports a difference at `pos`.
#pragma once

#include "values/results.h"

namespace vek {

// The alternatives of the expected type, provided that one of them keeps within the expected accesses; otherwise none.
Results check_expected_type(Context& cx, Pos pos, const Result& expected, const Results& found);

// One message for each alternative that writes or communicates, or that has any access.
void check_readonly_results(Context& cx, Pos pos, std::span<const Result> results);
void check_pure_results(Context& cx, Pos pos, std::span<const Result> results);

// The parts of a type that must be a collection; `any` if it is not.
TypeExpr expect_set_type(Context& cx, Pos pos, TypeExpr type);
TypeExpr expect_list_type(Context& cx, Pos pos, TypeExpr type);
MapParts expect_map_type(Context& cx, Pos pos, TypeExpr type);

}  // namespace vek
