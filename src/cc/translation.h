// Restates what an implemented class says with the entries of the class that implements it.
#pragma once

#include <unordered_map>

#include "ast/ast.h"

namespace vek {

// The counterpart of each type, value, variable, channel and object that has one.
class Counterparts {
 public:
  // The first counterpart of an entry stays.
  template <class Entry>
  void add(Entry* implemented, Entry* counterpart) {
    entries_.try_emplace(implemented, counterpart);
  }

  // An entry without a counterpart, such as that of a bound name, stands for itself.
  template <class Entry>
  Entry* of(Entry* entry) const {
    const auto found = entries_.find(entry);
    return found == entries_.end() ? entry : static_cast<Entry*>(found->second);
  }

 private:
  std::unordered_map<const void*, void*> entries_;
};

// Fitted to the implementation: `imp` stands for the implementing class here, as in `cc/implementation.h`, and not
// for the implicit value of an `imp_val`. Only entries are replaced: what is not resolved stays as it is written.
TypeExpr imp_fit_type_expr(TypeExpr type, const Counterparts& fit);
ValueExpr imp_fit_value_expr(ValueExpr expr, const Counterparts& fit);
ValueDefinition imp_fit_definition(ValueDefinition definition, const Counterparts& fit);

// The value applied to the groups, written with an infix or a prefix operator where its name and the groups allow it.
ValueExpr apply_value_id(Pos pos, ValueId id, List<ActualFunctionParameter> groups);

}  // namespace vek
