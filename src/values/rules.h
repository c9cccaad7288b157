// The typing rule of each form of value expression, and what several rules share. Only values/ needs these: everyone
// else calls `check_value_expr`.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "values/expectations.h"
#include "values/expressions.h"

namespace vek {

// ---- collections.cpp

Results check_form(Context& cx, const value_expr::ranged_set& set);
Results check_form(Context& cx, const value_expr::enum_set& set);
Results check_form(Context& cx, const value_expr::comp_set& set);
Results check_form(Context& cx, const value_expr::ranged_list& list);
Results check_form(Context& cx, const value_expr::enum_list& list);
Results check_form(Context& cx, const value_expr::comp_list& list);
Results check_form(Context& cx, const value_expr::enum_map& map);
Results check_form(Context& cx, const value_expr::comp_map& map);

// ---- application.cpp

Results check_form(Context& cx, const value_expr::product& product);
Results check_form(Context& cx, const value_expr::function& lambda);
Results check_form(Context& cx, const value_expr::application& application);
Results check_form(Context& cx, const value_expr::val_infix& infix);
Results check_form(Context& cx, const value_expr::val_prefix& prefix);
Results check_form(Context& cx, const value_expr::infix_occ& infix);
Results check_form(Context& cx, const value_expr::prefix_occ& prefix);
Results check_form(Context& cx, const value_expr::equivalence& equivalence);

// ---- logic.cpp

Results check_form(Context& cx, const value_expr::quantified& quantified);
Results check_form(Context& cx, const value_expr::post& post);
Results check_form(Context& cx, const value_expr::always& always);
Results check_form(Context& cx, const value_expr::ax_infix& infix);
Results check_form(Context& cx, const value_expr::ax_prefix& prefix);

// Each holds a condition against a readonly Bool, and gives its reads. `result` is the type of the name after `as`.
Effects check_restriction(Context& cx, const OptRestriction& restriction);
Effects check_pre_condition(Context& cx, const OptPreCondition& pre);
Effects check_post_condition(Context& cx, const PostCondition& post, TypeExpr result);

// ---- imperative.cpp

// What a name reads if it denotes a variable, which hides every value of its name.
std::optional<Results> check_variable_name(Context& cx, const value_expr::named_val& named);
Results check_form(Context& cx, const value_expr::named_val& named);
Results check_form(Context& cx, const value_expr::pre_name& named);
Results check_form(Context& cx, const value_expr::var_occ& variable);
Results check_form(Context& cx, const value_expr::pre_occ& variable);
Results check_form(Context& cx, const value_expr::initialise& initialise);
Results check_form(Context& cx, const value_expr::assignment& assignment);
Results check_form(Context& cx, const value_expr::ass_occ& assignment);
Results check_form(Context& cx, const value_expr::input& input);
Results check_form(Context& cx, const value_expr::input_occ& input);
Results check_form(Context& cx, const value_expr::output& output);
Results check_form(Context& cx, const value_expr::output_occ& output);
Results check_form(Context& cx, const value_expr::stmt_infix& infix);
Results check_form(Context& cx, const value_expr::comprehended& comprehended);

// ---- control.cpp

Results check_form(Context& cx, const value_expr::let_expr& let);
Results check_form(Context& cx, const value_expr::if_expr& conditional);
Results check_form(Context& cx, const value_expr::case_expr& selection);
Results check_form(Context& cx, const value_expr::while_expr& loop);
Results check_form(Context& cx, const value_expr::until_expr& loop);
Results check_form(Context& cx, const value_expr::for_expr& loop);

// ---- class_exprs.cpp

Results check_form(Context& cx, const value_expr::local_expr& local);
Results check_form(Context& cx, const value_expr::env_local& local);
Results check_form(Context& cx, const value_expr::class_scope_expr& scope);
Results check_form(Context& cx, const value_expr::implementation_relation& relation);
Results check_form(Context& cx, const value_expr::implementation_expr& relation);

// ---- expressions.cpp

// The accesses of an operand that must have the type; none if it has not.
Effects check_operand(Context& cx, Pos pos, TypeExpr type, ValueExpr operand);

// The same for one that may only read.
Effects check_readonly_operand(Context& cx, Pos pos, TypeExpr type, ValueExpr operand);

// One of several parts that must share a type: an element, a maplet, a branch.
struct Branch {
  Pos pos;
  Results results;
  Effects condition{};  // of an `elsif`
};

// Reports a branch whose typings share none with those of the branches after it.
using BranchMismatch = void (*)(Context& cx, Pos pos, const Results& branch, const Results& later);

// The least upper bounds, built from the last branch to the first. The one that does not fit those after it is
// reported by `mismatch`.
Results join_branches(Context& cx, std::vector<Branch> branches, BranchMismatch mismatch);

// "Type Int / and type Bool / are not compatible", of the branches of an `elsif` and the maplets of a map.
void report_incompatible_types(Context& cx, Pos pos, const Results& branch, const Results& later);

// ---- limitations.cpp

// Binds the names of `x : T :- p` until the end of the block.
class TypingScope {
 public:
  TypingScope(Context& cx, List<Typing> typings, const OptRestriction& restriction);
  TypingScope(Context& cx, const SetLimitation& limitation)
      : TypingScope(cx, limitation.typings, limitation.restriction) {}

  Effects restriction_reads{};

 private:
  std::optional<LocalScope> scope_;
};

// The same for `x in l :- p`.
class ListScope {
 public:
  ListScope(Context& cx, const ListLimitation& limitation);

  Effects list_reads{};
  Effects restriction_reads{};

 private:
  std::optional<LocalScope> scope_;
};

}  // namespace vek
