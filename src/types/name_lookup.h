// From the names of types, values, variables and channels to their entries.
#pragma once

#include "env/context.h"
#include "types/relation.h"

namespace vek {

// A value name may be overloaded: it denotes every visible entry, except those that an inner one of an overlapping
// type hides. Outer entries come first.
using ValueIds = List<ValueId>;

// As written in the current scope. A result that is null or empty is not reported, but a misused array qualifier of a
// value, variable or channel is. A bound name hides every variable of that name further out.
TypeId lookup_type_name(Context& cx, Name name);
VariableId lookup_variable_name(Context& cx, Name name);
ChannelId lookup_channel_name(Context& cx, Name name);
ValueIds collect_value_ids(Context& cx, Name name);

// Adds the predefined meanings of an operator to `collect_value_ids`, and reports a name that denotes nothing.
ValueIds lookup_value_name(Context& cx, Pos pos, Name name);

// What the classes of a scope offer from outside under a plain name: `Scope{env}` asks one class. Defined for types,
// variables, channels and objects.
template <class Id>
Id lookup_from_outside(Context& cx, const Scope& scope, IdOrOp name);
ValueIds collect_values_from_outside(Context& cx, const Scope& scope, IdOrOp name);

// The meanings of `name` that the user's leave visible among the predefined ones, then the user's.
ValueIds with_predefined_meanings(Context& cx, IdOrOp name, ValueIds declared);

// The entries of this name in the innermost local scope, or in the current part if none is open.
ValueIds innermost_value_ids(Context& cx, IdOrOp name);

// Whether the type overlaps that of one of the entries, or is `any`.
bool type_overlaps_value_ids(Context& cx, TypeExpr type, ValueIds ids);

}  // namespace vek
