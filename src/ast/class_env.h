// Class environments: what a class declares, in the shape of the class expression.
#pragma once

#include <optional>

#include "ast/declarations.h"
#include "ast/names.h"

namespace vek {

// One hiding or renaming of a class. `hide x` has no outside name; `use y for x` has y.
struct Adapt {
  IdOrOp inside;
  std::optional<IdOrOp> outside{};
};

// Outermost first: `hide a in use b for c in C` gives [hide a, b for c].
using Adapts = List<Adapt>;

// A formal parameter of a scheme, paired with the actual object of one instantiation.
struct ParamFit {
  ObjectId formal;
  ObjectId actual;
  ObjectExpr actual_expr;  // as written, without its fitting
  Adapts renamings;        // of the fitting, after those of the fit through which the actual was found
};

// The last parameter comes first. A formal whose actual was missing or not found has no pair.
using ParamFits = List<ParamFit>;

namespace class_env {

// class ... end
struct basic_env {
  Declarations<TypeId> types{};
  Declarations<ValueId> values{};
  Declarations<VariableId> variables{};
  Declarations<ChannelId> channels{};
  Declarations<ObjectId> objects{};
  Declarations<AxiomId> axioms{};
  List<ObjectExpr> with_objects{};
  Adapts adapts{};
};

// extend first with second
struct extend_env {
  ClassEnv first;
  ClassEnv second;
  List<ObjectExpr> with_objects;
  Adapts adapts;
};

// S(actuals), around the environment of the scheme's class
struct instantiation_env {
  ParamFits fits;
  bool no_parms;  // the scheme has no parameters and was given none
  ClassEnv inner;
};

}  // namespace class_env

inline ClassEnv empty_basic_env(List<ObjectExpr> with_objects = {}) {
  return class_env::basic_env{.with_objects = with_objects};
}

}  // namespace vek
