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

// The objects of each `with` around a class, innermost clause first.
using WithClauses = List<List<ObjectExpr>>;

// A formal parameter of a scheme, paired with the actual object of one instantiation.
struct ParamFit {
  ObjectId formal;
  ObjectId actual;
  ObjectExpr actual_expr;   // as written, without its fitting
  Adapts renamings;         // of the fitting, after those of the fit through which the actual was found
  const ParamFit* through;  // that fit, if the actual is itself a parameter of an enclosing instantiation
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
  WithClauses with_objects{};
  Adapts adapts{};
};

// extend first with second
struct extend_env {
  ClassEnv first;
  ClassEnv second;
  WithClauses with_objects;
  Adapts adapts;
};

// S(actuals), around the environment of the scheme's class. If that class is an instantiation too, its wrapper goes
// around this one. The objects pass makes the wrapper and the types pass fills in the parameters.
struct instantiation_env {
  ClassEnv inner;
  ClassEnv innermost;        // inside all the wrappers, which `scheme E2 = E1`, `scheme E3 = E2` ... nests deep
  WithClauses with_objects;  // around the instantiation; the scheme's class does not see them
  ParamFits fits{};
  Pos pos;                // of the scheme's name
  bool no_parms = false;  // the scheme has no parameters and was given none
};

}  // namespace class_env

inline ClassEnv empty_basic_env(WithClauses with_objects = {}) {
  return class_env::basic_env{.with_objects = with_objects};
}

}  // namespace vek
