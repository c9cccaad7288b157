// Variables, channels and the combinators: where accesses come from.
#include "env/object_lookup.h"
#include "print/render.h"
#include "types/name_lookup.h"
#include "values/rules.h"

namespace vek {
namespace {

// Returns null after reporting, so callers must choose a result for the case without a variable.
VariableId expect_variable(Context& cx, Pos pos, Name name) {
  const VariableId variable = lookup_variable_name(cx, name);
  if (!variable) cx.error(pos) << "Variable name " << name << " hidden, renamed, or not defined";
  return variable;
}

ChannelId expect_channel(Context& cx, Pos pos, Name name) {
  const ChannelId channel = lookup_channel_name(cx, name);
  if (!channel) cx.error(pos) << "Channel name " << name << " hidden, renamed, or not defined";
  return channel;
}

// The qualification is empty for a variable looked up by name; resolved occurrences pass on the
// one they carry.
Results read_results(VariableId variable, OptQualification qualification = {}) {
  return {{variable->type, {.reads = {resolved_access::variable{variable, qualification}}}}};
}

Results write_results(Accesses writes) { return {{type_expr::unit{}, {.writes = writes}}}; }

// Under -t a communication may also give the time that it waited.
Results input_results(const Context& cx, ChannelId channel, OptQualification qualification = {}) {
  // With time enabled, input from a channel of type Int has two alternatives, Int and Int >< Time,
  // and both carry the same access. The context picks between them by type.
  const Effects effects{.ins = {resolved_access::channel{channel, qualification}}};
  Results results{{channel->type, effects}};
  if (cx.options.time_enabled) results.push_back({type_expr::product{{channel->type, type_expr::time{}}}, effects});
  return results;
}

Results output_results(const Context& cx, Accesses outs) {
  Results results{{type_expr::unit{}, {.outs = outs}}};
  // An output has no value to pair the time with, so its second alternative is Time alone.
  if (cx.options.time_enabled) results.push_back({type_expr::time{}, {.outs = outs}});
  return results;
}

// Demands the type Unit while leaving room for accesses. Of the two alternatives of a timed
// output, Unit and Time, it keeps the first.
Results expect_unit(Context& cx, Pos pos, const Results& found) {
  return check_expected_type(cx, pos, effects_result(type_expr::unit{}), found);
}

Results check_choice(Context& cx, Pos pos, const Results& left, const Results& right) {
  Results joined = lub_results(cx, left, right);
  // Silent if either side has no alternatives, for then the empty join says nothing about whether
  // the types agree.
  if (joined.empty() && !left.empty() && !right.empty())
    cx.error(pos) << "Types " << print_results_or(left) << "\nand " << print_results_or(right) << " are not compatible";
  return joined;
}

}  // namespace

// A run without variables, as an applicative specification is, finds none under a plain name. A qualified one is
// sought all the same, since the search checks its qualifier.
std::optional<Results> check_variable_name(Context& cx, const value_expr::named_val& named) {
  const bool may_be_variable = cx.names_met.any_variable() || name_qualifier(named.name);
  // Operators cannot name variables, so they go straight to the value lookup.
  if (name_id(named.name).as_ident() && may_be_variable)
    if (const VariableId variable = lookup_variable_name(cx, named.name)) return read_results(variable);
  return std::nullopt;
}

Results check_form(Context& cx, const value_expr::named_val& named) {
  // A variable takes precedence over values of the same name. A value name may be overloaded, and
  // then each of its entries gives an alternative.
  if (std::optional<Results> variable = check_variable_name(cx, named)) return *variable;
  return value_ids_to_results(lookup_value_name(cx, named.pos, named.name));
}

Results check_form(Context& cx, const value_expr::pre_name& named) {
  // The name must be that of a variable here: there is no fallback to values. After the message
  // the type is `any`, which fits whatever the context expects.
  if (const VariableId variable = expect_variable(cx, named.pos, named.name)) return read_results(variable);
  return {plain_result(type_expr::any{})};
}

Results check_form(Context& /*cx*/, const value_expr::var_occ& variable) {
  return read_results(variable.id, variable.qualification);
}

Results check_form(Context& /*cx*/, const value_expr::pre_occ& variable) {
  return read_results(variable.id, variable.qualification);
}

Results check_form(Context& cx, const value_expr::initialise& initialise) {
  const auto& [pos, qualification] = initialise;
  // Without a qualification, `initialise` counts as writing any variable; with one, as writing any
  // variable of that object. If the object is not found, the result is still Unit but without
  // writes, so that typing can go on.
  if (!qualification) return write_results({resolved_access::any{}});
  if (const FoundObject object = resolve_object_expr(cx, *qualification))
    return write_results({resolved_access::qualany{object_expr::obj_occ{pos, object.id}}});
  cx.error(pos) << "Object " << *qualification << " hidden, renamed, or not defined";
  return write_results({});
}

Results check_form(Context& cx, const value_expr::assignment& assignment) {
  const VariableId variable = expect_variable(cx, assignment.pos, assignment.name);
  // Without a variable there is no type to hold the value against, but the value is still typed,
  // for its own messages and accesses.
  if (!variable) return add_effects_of(check_value_expr(cx, assignment.value), write_results({}));
  // The value must fit the type of the variable, and its accesses are added to the write: `x := x
  // + 1` has type Unit, reads x and writes x.
  return add_effects(check_operand(cx, assignment.pos, variable->type, assignment.value),
                     write_results({resolved_access::variable{variable, {}}}));
}

// The variable is already resolved, so there is no lookup, and the value is not held against its
// type here.
Results check_form(Context& cx, const value_expr::ass_occ& assignment) {
  return add_effects_of(check_value_expr(cx, assignment.value),
                        write_results({resolved_access::variable{assignment.id, assignment.qualification}}));
}

Results check_form(Context& cx, const value_expr::input& input) {
  if (const ChannelId channel = expect_channel(cx, input.pos, input.name)) return input_results(cx, channel);
  return {plain_result(type_expr::any{})};
}

Results check_form(Context& cx, const value_expr::input_occ& input) {
  return input_results(cx, input.id, input.qualification);
}

Results check_form(Context& cx, const value_expr::output& output) {
  // Follows the assignment: an unknown channel still has its value typed, and a known one demands
  // that the value fit the channel's type.
  const ChannelId channel = expect_channel(cx, output.pos, output.name);
  if (!channel) return add_effects_of(check_value_expr(cx, output.value), output_results(cx, {}));
  return add_effects(check_operand(cx, output.pos, channel->type, output.value),
                     output_results(cx, {resolved_access::channel{channel, {}}}));
}

Results check_form(Context& cx, const value_expr::output_occ& output) {
  return add_effects_of(check_value_expr(cx, output.value),
                        output_results(cx, {resolved_access::channel{output.id, output.qualification}}));
}

// Both sides are typed first, whatever the combinator. A choice joins their types, since either
// side may provide the result. The other combinators need Unit on the left, as its value is
// dropped.
Results check_form(Context& cx, const value_expr::stmt_infix& infix) {
  const Results left = check_value_expr(cx, infix.left);
  Results right = check_value_expr(cx, infix.right);
  if (infix.combinator == Combinator::ext_choice || infix.combinator == Combinator::int_choice)
    return check_choice(cx, infix.pos, left, right);

  const Results first = expect_unit(cx, infix.pos, left);
  // In a sequence the right side gives the type of the whole, so it is left as found: for an Int
  // variable x, `x := 1 ; x` has type Int, writing and reading x. For the combinators that run
  // both sides together, the right side must be Unit as well.
  if (infix.combinator != Combinator::sequence) right = expect_unit(cx, infix.pos, right);
  return add_effects_of(first, std::move(right));
}

Results check_form(Context& cx, const value_expr::comprehended& comprehended) {
  const auto& [pos, combinator, value, limitation] = comprehended;
  // The message does not end the check: the value is still typed, so errors inside it are reported
  // too.
  if (combinator == Combinator::interlock || combinator == Combinator::sequence)
    cx.error(pos) << "Only combinators ||, |=|, and |^| may be used in a comprehended expression";
  // The scope must exist before the value is typed and last until that is done, since the value
  // may use the names bound by the limitation.
  const TypingScope scope(cx, limitation);
  Results results = check_value_expr(cx, value);
  // Parallel instances have no single value to return, so each must be Unit, while a choice keeps
  // the type of the value. The reads of the restriction are added in both cases.
  if (combinator == Combinator::parallel) results = expect_unit(cx, pos, results);
  return add_effects(scope.restriction_reads, std::move(results));
}

}  // namespace vek
