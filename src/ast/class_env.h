// Class environments: what a class declares, in the shape of the class expression.
#pragma once

#include <array>
#include <optional>
#include <tuple>
#include <utility>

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

// The entries of each kind that one part declares. A declaration makes a new node of the part, so a node holds only
// how many entries of each kind it sees; the stores of the six kinds are shared by all the nodes of the part, and a
// node that branches off an older one gets a copy of the six with its own store of the kind that it adds to.
class PartDeclarations {
  using Stores = std::tuple<Declarations<TypeId>, Declarations<ValueId>, Declarations<VariableId>,
                            Declarations<ChannelId>, Declarations<ObjectId>, Declarations<AxiomId>>;
  using Slot = SlotIndex::Slot;

 public:
  template <class Id>
  Declarations<Id> of() const {
    return stores_ ? std::get<Declarations<Id>>(*stores_).first(sizes_[kind<Id>()]) : Declarations<Id>{};
  }

  template <class Id>
  [[nodiscard]] PartDeclarations with(Id entry) const {
    const Declarations<Id> longer = of<Id>().with(entry);
    PartDeclarations result = *this;
    result.sizes_[kind<Id>()] = longer.size();
    if (!stores_ || !longer.shares_store(std::get<Declarations<Id>>(*stores_))) {
      Stores* copy = stores_ ? make<Stores>(*stores_) : make<Stores>();
      std::get<Declarations<Id>>(*copy) = longer;
      result.stores_ = copy;
    }
    return result;
  }

  bool operator==(const PartDeclarations&) const = default;

 private:
  template <class Id>
  static consteval std::size_t kind() {
    return [&]<std::size_t... kinds>(std::index_sequence<kinds...>) {
      return ((std::same_as<std::tuple_element_t<kinds, Stores>, Declarations<Id>> ? kinds : 0) + ...);
    }(std::make_index_sequence<std::tuple_size_v<Stores>>());
  }

  const Stores* stores_ = nullptr;
  std::array<Slot, std::tuple_size_v<Stores>> sizes_{};
};

namespace class_env {

// class ... end
struct basic_env {
  PartDeclarations declared{};
  WithClauses with_objects{};
  Adapts adapts{};

  Declarations<TypeId> types() const { return declared.of<TypeId>(); }
  Declarations<ValueId> values() const { return declared.of<ValueId>(); }
  Declarations<VariableId> variables() const { return declared.of<VariableId>(); }
  Declarations<ChannelId> channels() const { return declared.of<ChannelId>(); }
  Declarations<ObjectId> objects() const { return declared.of<ObjectId>(); }
  Declarations<AxiomId> axioms() const { return declared.of<AxiomId>(); }

  // `visit` of the declarations of each kind that has names seen from outside: types, values, variables, channels
  // and objects, in that order. Axioms are apart.
  template <class Visit>
  void for_each_named_kind(const Visit& visit) const {
    visit(types());
    visit(values());
    visit(variables());
    visit(channels());
    visit(objects());
  }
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
