// What resolution finds of a plain name outside the local scopes of the current level. A place in the class, that is
// the part, the path up from it and the levels around it, stays as it is while the class is resolved; binders change
// only the local scopes. So the class is searched once for each name at each place, not at every occurrence: in
//   get_0(db, i) is load_0(db(i)) + 0 pre i isin dom db
// once for `db`, once for `i`, and once for each operator.
#pragma once

#include <memory>
#include <optional>

#include "env/context.h"
#include "support/function_ref.h"
#include "types/name_lookup.h"
#include "values/results.h"

namespace vek {

// Keeps what is found from here to the end of the block, unless an enclosing block does already. Each place and entry
// that it keeps must last as long: no heap may end inside the block.
class KeepNamesAround {
 public:
  explicit KeepNamesAround(Context& cx);
  ~KeepNamesAround();

 private:
  std::unique_ptr<NamesAround> own_;
  std::optional<Override<NamesAround*>> keeping_;
};

// What a value name means here: the variable that it names, which wins, or else its values.
struct NameMeaning {
  VariableId variable = nullptr;
  ValueIds values{};
};

// As `named_variable` and `lookup_value_name` find the name here.
NameMeaning cc_lookup_name(Context& cx, Pos pos, Name name);
ValueIds cc_lookup_value_name(Context& cx, Pos pos, Name name);
VariableId cc_named_variable(Context& cx, Name name);
// As `cc_lookup_value_name` finds an operator here; but where it has the meanings of a long chain of `extend`s, only
// those that may take an operand whose typings start with `operand_sorts`: in `extend ... with class type T1 value
// + : T1 >< T1 -> T1, c1 : T1, d1 : T1 = c1 + c1 end`, the `+` of d1 reads the meanings that take T1, not every part's.
ValueIds cc_lookup_operator(Context& cx, Pos pos, Op op, FunctionRef<IsolatedSorts()> operand_sorts);

// The meanings that `filter` keeps of the candidates of an operator for the type that its place expects, found once
// for each operator, fixity and type where the candidates are the predefined meanings and the type is made of
// predefined types and type variables alone: how those relate does not change while a class is resolved. So the `=`
// and `+` of every `get_i(put_i(db, i, r), i) = load_i(r) + i` are filtered once.
Results cc_operator_meanings(Context& cx, Op op, bool infix, ValueIds candidates, TypeExpr expected,
                             FunctionRef<Results()> filter);
// The same for the meaning that `choose` finds among the candidates, once the operands have chosen one of type
// `chosen`, itself a predefined meaning's type.
ValueId cc_operator_meaning(Context& cx, Op op, bool infix, ValueIds candidates, TypeExpr expected, TypeExpr chosen,
                            FunctionRef<ValueId()> choose);

}  // namespace vek
