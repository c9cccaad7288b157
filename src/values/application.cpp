// Functions and their arguments. This is where overloading is resolved: of all meanings of a function and all typings
// of its argument, the combinations that fit remain.
#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <vector>

#include "env/type_variables.h"
#include "print/render.h"
#include "types/accesses.h"
#include "types/name_lookup.h"
#include "types/relation.h"
#include "types/shapes.h"
#include "values/bindings.h"
#include "values/rules.h"
#include "values/type_values.h"

namespace vek {
namespace {

// A map is applied to a key and a list to an index.
struct Applicable {
  TypeExpr parameter;
  Result result;
  bool is_list = false;
};

std::optional<Applicable> as_applicable(Context& cx, TypeExpr type) {
  if (const auto* function = as_function_type(cx, type).as<type_expr::fun>())
    return Applicable{function->parameter, function->result};
  if (const auto map = map_parts(as_map_type(cx, type))) return Applicable{map->domain, plain_result(map->range)};
  if (const auto element = list_element(as_list_type(cx, type)))
    return Applicable{type_expr::nat{}, plain_result(*element), true};
  return std::nullopt;
}

// Rules out at a glance most of the meanings of a field name that many records share, `load(db(i))`, and those of an
// operator that take other basic types, as `+` of reals in `load(r) + 1`.
bool takes_none_of(const Result& candidate, const Results& arguments) {
  const auto* function = strip_brackets_and_subtypes(candidate.type).as<type_expr::fun>();
  return function && std::ranges::all_of(arguments, [&](const Result& argument) {
           return plainly_apart(argument.type, function->parameter);
         });
}

std::vector<Results> typed_components(Context& cx, List<ValueExpr> exprs) {
  std::vector<Results> components;
  components.reserve(exprs.length());
  for (ValueExpr expr : exprs) components.push_back(check_value_expr(cx, expr));
  return components;
}

// What a function or an operator is applied to: the alternatives of one argument, or those of a tuple of several. The
// alternatives of a tuple that has too many to build are sought among its components, for each parameter.
class Arguments {
 public:
  explicit Arguments(Results alternatives) : built_(std::move(alternatives)) {}

  // The components are kept only if their tuples are too many to build.
  explicit Arguments(std::span<const Results> components) {
    const BuiltProducts products = built_products(components);
    count_ = products.count;
    if (products.all)
      built_ = first_tuple_products(components, count_);
    else
      components_.assign(components.begin(), components.end());
  }

  bool empty() const { return components_.empty() && built_.empty(); }

  // The first of them that a message lists, and how many more there are, if any.
  Results shown() const {
    if (!components_.empty()) return first_tuple_products(components_, std::min(count_, most_listed_alternatives));
    return {built_.begin(), built_.begin() + std::min(built_.size(), most_listed_alternatives)};
  }
  std::string beyond_shown() const {
    if (!components_.empty()) return tuple_count_beyond(components_, most_listed_alternatives);
    return built_.size() > most_listed_alternatives ? std::to_string(built_.size() - most_listed_alternatives) : "";
  }

  bool rule_out(const Result& candidate) const { return components_.empty() && takes_none_of(candidate, built_); }

  // The sorts of all the alternatives, when they are few and each takes a sort that relates to nothing but itself.
  // A tuple takes the sort of its first component that starts with one, after those that start with predefined types:
  // `c0 + c0` takes only the meanings of `+` that may take c0 first, `1 + c0` those that may take it second. A tuple
  // whose alternatives are not built takes only what its first component does there.
  IsolatedSorts isolated_sorts() const {
    return components_.empty() ? isolated_sorts_of(built_) : isolated_first_sorts_of(components_.front());
  }

  // Those that may fit the parameter, in their order: all that are built, or those of the tuple that fit, which are
  // built into `fitting`.
  std::span<const Result> that_may_fit(Context& cx, TypeExpr parameter, Results& fitting) const {
    if (components_.empty()) return built_;
    const std::vector<std::span<const Result>> alternatives(components_.begin(), components_.end());
    for (const std::vector<std::size_t>& chosen : fitting_argument_tuples(cx, parameter, alternatives, count_))
      fitting.push_back(tuple_product(components_, chosen));
    return fitting;
  }

 private:
  Results built_;
  std::vector<Results> components_;  // of a tuple whose alternatives are not built
  std::size_t count_ = 0;            // of those of the tuple that may be built
};

std::optional<Result> resolve_application_candidate(Context& cx, Pos pos, const Result& candidate,
                                                    const Arguments& arguments) {
  const auto applicable = as_applicable(cx, candidate.type);
  if (!applicable) return std::nullopt;
  Results tuples;
  const std::span<const Result> fitting = arguments.that_may_fit(cx, applicable->parameter, tuples);
  const auto match = match_argument_alternatives(cx, applicable->parameter, fitting, applicable->result);
  if (!match || match->result.type.is<type_expr::none>()) return std::nullopt;

  if (!match->ambiguous.empty())
    cx.error(pos) << "Ambiguity: result type " << match->result.type << " can be obtained from argument types "
                  << print_types_or(match->ambiguous);
  return Result{applicable->is_list ? applicable->result.type : match->result.type,
                union_effects(candidate.effects, match->result.effects)};
}

void add_application_result(Context& cx, Pos pos, const Result& candidate, const Arguments& arguments,
                            Results& results) {
  if (arguments.rule_out(candidate)) return;
  if (const auto result = resolve_application_candidate(cx, pos, candidate, arguments)) results.push_back(*result);
}

// Several candidates may fit, and the context chooses among their results. Several arguments that fit one candidate
// are an error, since no context could tell them apart.
Results resolve_application(Context& cx, Pos pos, const Results& candidates, const Arguments& arguments) {
  Results results;
  for (const Result& candidate : candidates) add_application_result(cx, pos, candidate, arguments, results);
  return results;
}

// The same for the meanings of a name, each a candidate of its type.
Results resolve_application(Context& cx, Pos pos, ValueIds candidates, const Arguments& arguments) {
  Results results;
  for (ValueId candidate : candidates)
    add_application_result(cx, pos, plain_result(candidate->type), arguments, results);
  return results;
}

Arguments check_operand_pair(Context& cx, ValueExpr left, ValueExpr right) {
  const std::array<Results, 2> operands{check_value_expr(cx, left), check_value_expr(cx, right)};
  return Arguments(operands);
}

Arguments check_argument_group(Context& cx, List<ValueExpr> exprs) {
  if (exprs.empty()) return Arguments(Results{plain_result(type_expr::unit{})});
  if (exprs.is_singleton()) return Arguments(check_value_expr(cx, exprs.front()));
  return Arguments(typed_components(cx, exprs));
}

void report_unfit_arguments(Context& cx, Pos pos, List<ValueExpr> exprs, const Arguments& arguments,
                            const Results& functions) {
  const bool several = !exprs.empty() && !exprs.is_singleton();
  cx.error(pos) << (several ? print_products_or : print_results_or)(arguments.shown(), arguments.beyond_shown())
                << "\ncannot be argument type for " << print_results_or(functions);
}

Results apply_argument_group(Context& cx, Pos pos, const Results& functions, List<ValueExpr> exprs) {
  const Arguments arguments = check_argument_group(cx, exprs);
  Results results = resolve_application(cx, pos, functions, arguments);
  if (results.empty() && !functions.empty() && !arguments.empty())
    report_unfit_arguments(cx, pos, exprs, arguments, functions);
  return results;
}

// Those of the meanings that may take the typed argument, or all when it takes no sort that tells them apart, or when
// the meanings are too few for a sort to pay.
ValueIds meanings_taking(Context& cx, const ValueMeanings& meanings, const Arguments& arguments) {
  const IsolatedSorts sorts = meanings.sorted_by_sort() ? arguments.isolated_sorts() : IsolatedSorts{};
  return sorts.empty() ? meanings.all(cx) : meanings.taking(cx, sorts.sorts());
}

// `load(db(i))`, where many records share the field `load`: of the meanings, only those that may take the argument
// are put in order, once it is typed.
Results apply_value_name(Context& cx, Pos pos, const ValueMeanings& meanings, List<ValueExpr> exprs) {
  const Arguments arguments = check_argument_group(cx, exprs);
  const ValueIds candidates = meanings_taking(cx, meanings, arguments);
  Results results = resolve_application(cx, pos, candidates, arguments);
  if (results.empty() && !meanings.empty() && !arguments.empty())
    report_unfit_arguments(cx, pos, exprs, arguments, value_ids_to_results(meanings.all(cx)));
  return results;
}

// The function first, then each group of arguments, which applies to what the groups before have given.
Results apply_first_group(Context& cx, const value_expr::application& application) {
  const List<ValueExpr> first = application.groups.front().arguments;
  const auto* named = application.function.as<value_expr::named_val>();
  if (!named) return apply_argument_group(cx, application.pos, check_value_expr(cx, application.function), first);
  if (const std::optional<Results> variable = check_variable_name(cx, *named))
    return apply_argument_group(cx, application.pos, *variable, first);
  return apply_value_name(cx, application.pos, find_value_meanings(cx, named->pos, named->name), first);
}

enum class Fixity : std::uint8_t { prefix, infix };

// The candidates applied to the operands; where none fits, the message lists every meaning, which `all` gives.
template <class All>
Results apply_operator_meanings(Context& cx, Pos pos, Op op, Fixity fixity, const Arguments& operands,
                                ValueIds candidates, const All& all) {
  Results results = resolve_application(cx, pos, candidates, operands);
  const bool infix = fixity == Fixity::infix;
  if (!results.empty() || operands.empty()) return results;
  if (const ValueIds meanings = all(); !meanings.empty())
    cx.error(pos) << (infix ? "Argument types " : "Argument type ")
                  << (infix ? print_products_or : print_results_or)(operands.shown(), operands.beyond_shown())
                  << "\nincompatible with " << op << " type "
                  << print_entry_types_or(std::vector(meanings.begin(), meanings.end()));
  return results;
}

// Where the run has given an operator no meaning of the user's, as most runs give none, its predefined meanings are
// all that the walk through the scope could find. Otherwise it is applied as a value name is: `c0 + c0`, where every
// part of a long chain of `extend`s declares its own `+`, reads the meanings that may take c0.
Results apply_operator(Context& cx, Pos pos, Op op, Fixity fixity, const Arguments& operands) {
  const ValueIds predefined = cx.predefined.builtin_op_ids(op);
  if (!predefined.empty() && cx.names_met.only_predefined(op))
    return apply_operator_meanings(cx, pos, op, fixity, operands, predefined, [&] { return predefined; });
  const ValueMeanings meanings = find_value_meanings(cx, pos, name::name{pos, op});
  return apply_operator_meanings(cx, pos, op, fixity, operands, meanings_taking(cx, meanings, operands),
                                 [&] { return meanings.all(cx); });
}

List<Typing> parameter_typings(LambdaParameter parameter) {
  if (const auto* bare = parameter.as<lambda_parameter::s_typing>()) return {bare->typing};
  return parameter.get<lambda_parameter::l_typing>().typings;
}

// The type of the argument that the typings take apart.
TypeExpr define_parameters(Context& cx, List<Typing> typings) {
  const List<TypeExpr> types = map_list(typings, [&](Typing typing) { return define_typing(cx, typing); });
  if (types.empty()) return type_expr::unit{};
  return types.is_singleton() ? types.front() : type_expr::product{types};
}

}  // namespace

Results check_form(Context& cx, const value_expr::product& product) {
  return tuple_results(typed_components(cx, product.components));
}

// The accesses of the body happen when the function is applied, so they go into its type.
Results check_form(Context& cx, const value_expr::function& lambda) {
  const List<Typing> typings = parameter_typings(lambda.parameter);
  check_typings_values(cx, typings);
  const LocalScope scope(cx);
  const TypeExpr parameter = define_parameters(cx, typings);
  Results results = check_value_expr(cx, lambda.body);
  for (Result& result : results) result = plain_result(type_expr::fun{parameter, FunctionArrow::partial, result});
  return results;
}

Results check_form(Context& cx, const value_expr::application& application) {
  if (application.groups.empty()) return check_value_expr(cx, application.function);
  Results results = apply_first_group(cx, application);
  for (const ActualFunctionParameter& group : application.groups.tail())
    results = apply_argument_group(cx, application.pos, results, group.arguments);
  return results;
}

Results check_form(Context& cx, const value_expr::val_infix& infix) {
  return apply_operator(cx, infix.pos, infix.op, Fixity::infix, check_operand_pair(cx, infix.left, infix.right));
}

Results check_form(Context& cx, const value_expr::val_prefix& prefix) {
  return apply_operator(cx, prefix.pos, prefix.op, Fixity::prefix, Arguments(check_value_expr(cx, prefix.operand)));
}

Results check_form(Context& cx, const value_expr::infix_occ& infix) {
  return resolve_application(cx, infix.pos, {plain_result(infix.id->type)},
                             check_operand_pair(cx, infix.left, infix.right));
}

Results check_form(Context& cx, const value_expr::prefix_occ& prefix) {
  return resolve_application(cx, prefix.pos, {plain_result(prefix.id->type)},
                             Arguments(check_value_expr(cx, prefix.operand)));
}

// `is` compares effects and has none itself, but it depends on every variable that either side touches.
Results check_form(Context& cx, const value_expr::equivalence& equivalence) {
  const Effects pre = check_pre_condition(cx, equivalence.pre);
  const Results lefts = check_value_expr(cx, equivalence.left);
  const Results rights = check_value_expr(cx, equivalence.right);

  const TypeExpr side = type_variable(TypeVariable::equivalence);
  const TypeExpr comparison =
      type_expr::fun{type_expr::product{{side, side}}, FunctionArrow::total, plain_result(type_expr::bool_{})};
  const Results compared =
      resolve_application(cx, equivalence.pos, {plain_result(comparison)}, Arguments(std::array{lefts, rights}));
  if (compared.empty() && !lefts.empty() && !rights.empty())
    cx.error(equivalence.pos) << "Values of type " << print_results_or(lefts) << "\nand type "
                              << print_results_or(rights) << "\ncannot be compared";

  const Effects sides = effects_of_results(compared);
  return {{type_expr::bool_{}, {.reads = union_accesses(union_accesses(pre.reads, sides.reads), sides.writes)}}};
}

}  // namespace vek
