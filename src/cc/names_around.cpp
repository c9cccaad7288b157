#include "cc/names_around.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/spread.h"

namespace vek {

struct NamesAround {
  // The part, the path up from it and the levels around it.
  struct Place {
    const void* node;
    const void* path;
    const Scope* outer;

    bool operator==(const Place&) const = default;
  };

  struct PlaceHash {
    std::size_t operator()(const Place& place) const {
      const std::hash<const void*> hash;
      return hash(place.node) ^ (hash(place.path) * 31) ^ (hash(place.outer) * 1000003);
    }
  };

  // What the levels offer a name outside the local scopes of the current one, each found when first asked for, and
  // the number of the name. The place of a whole class holds one for most names that it declares, so it is kept small.
  struct Found {
    static constexpr std::uint32_t free = UINT32_MAX;

    VariableId variable = nullptr;
    ValueIds values{};
    std::uint32_t name = free;
    bool variable_sought = false;
    bool values_sought = false;
    bool by_sort = false;  // the values are those of a long chain, and are put in order for the sorts of an operand
  };
  // By the number of the name, in an open table at most half full.
  class FoundAtPlace {
   public:
    Found& operator[](std::uint32_t name) {
      if (2 * (taken_ + 1) > cells_.size()) grow();
      Found& cell = cells_[slot(name)];
      if (cell.name == Found::free) {
        cell.name = name;
        ++taken_;
      }
      return cell;
    }

   private:
    std::size_t slot(std::uint32_t name) const {
      const std::size_t mask = cells_.size() - 1;
      std::size_t at = spread(name, shift_);
      while (cells_[at].name != Found::free && cells_[at].name != name) at = (at + 1) & mask;
      return at;
    }

    void grow() {
      std::vector<Found> old = std::exchange(cells_, std::vector<Found>(2 * cells_.size()));
      shift_ = spread_shift(std::countr_zero(cells_.size()));
      for (const Found& cell : old)
        if (cell.name != Found::free) cells_[slot(cell.name)] = cell;
    }

    std::vector<Found> cells_ = std::vector<Found>(4);
    unsigned shift_ = spread_shift(2);
    std::size_t taken_ = 0;
  };

  // Most names are sought at the place of the one before.
  FoundAtPlace& at(const Scope& scope) {
    const Place place{scope.node.address(), scope.path.address(), scope.outer};
    if (!last || !(place == last_place)) {
      last = &places[place];
      last_place = place;
    }
    return *last;
  }

  // What fits where a place expects a type, and where the operands have chosen a meaning of type `chosen` (null
  // before); an operator in one fixity meets few such types.
  struct OperatorUse {
    const void* expected = nullptr;
    const void* chosen = nullptr;
    std::optional<Results> fitting;
    ValueId meaning = nullptr;
  };
  static constexpr std::size_t uses_kept = 8;
  struct OperatorUses {
    std::array<OperatorUse, uses_kept> uses;
    std::size_t count = 0;
  };

  std::unordered_map<Place, FoundAtPlace, PlaceHash> places;
  // By operator and fixity, each made when first met: a class resolved on its own, as each of many small objects is,
  // meets few operators.
  std::array<std::unique_ptr<OperatorUses>, std::size_t{2} * op_count> operator_uses{};
  Place last_place{};
  FoundAtPlace* last = nullptr;
  ClassEnv empty_part = empty_basic_env();  // the part around the local scopes when they are searched alone
};

KeepNamesAround::KeepNamesAround(Context& cx) {
  if (cx.conditions.names_around) return;
  own_ = std::make_unique<NamesAround>();
  keeping_.emplace(cx.conditions.names_around, own_.get());
}

KeepNamesAround::~KeepNamesAround() = default;

namespace {

// The variable that a plain or qualified identifier names, if it names one: it wins over the values of its name.
VariableId named_variable(Context& cx, Name name) {
  return name_id(name).as_ident() ? lookup_variable_name(cx, name) : nullptr;
}

// A plain name here, as the local scopes of the current level and the levels outside them give it meanings.
class NameHere {
 public:
  NameHere(Context& cx, NamesAround::Found& found, Name name) : cx_(cx), found_(found), name_(name) {
    for (ValueIds scope : cx.scope.locals)
      for (ValueId value : scope)
        if (value->name == name_id(name)) {
          bound_ = value;
          ++bound_count_;
        }
  }

  // A bound name hides every variable of that name further out.
  VariableId variable() {
    if (bound_count_ > 0 || !name_id(name_).as_ident()) return nullptr;
    if (!found_.variable_sought) {
      const ScopeSwitch outside(cx_, outside_locals());
      found_.variable = lookup_variable_name(cx_, name_);
      found_.variable_sought = true;
    }
    return found_.variable;
  }

  // Where only the local scopes or only the levels outside them give meanings, those are all. Where both do, inner
  // meanings hide the outer ones of overlapping types, part by part, and the whole scope is searched; so is a name
  // that denotes nothing, which is reported.
  ValueIds values(Pos pos) {
    const ValueIds bound = bound_values();
    const ValueIds outside = outside_values();
    if (bound.empty() != outside.empty()) return bound.empty() ? outside : bound;
    return lookup_value_name(cx_, pos, name_);
  }

  // As `values`, but where the levels outside offer the meanings of a long chain of `extend`s, only those that may
  // take an operand whose typings start with the sorts that `operand_sorts` gives, as checking chose among them.
  ValueIds values_taking(Pos pos, FunctionRef<IsolatedSorts()> operand_sorts) {
    if (bound_count_ > 0 || found_.values_sought || (!found_.by_sort && !outside_by_sort(pos))) return values(pos);
    const IsolatedSorts sorts = operand_sorts();
    const ScopeSwitch outside(cx_, outside_locals());
    const ValueMeanings meanings = find_value_meanings(cx_, pos, name_);
    return sorts.empty() ? meanings.all(cx_) : meanings.taking(cx_, sorts.sorts());
  }

 private:
  Scope outside_locals() const { return {cx_.scope.node, cx_.scope.path, {}, cx_.scope.outer}; }

  // Whether the levels outside offer the name from a long chain; if not, what they offer is kept.
  bool outside_by_sort(Pos pos) {
    const ScopeSwitch outside(cx_, outside_locals());
    const ValueMeanings meanings = find_value_meanings(cx_, pos, name_);
    if (meanings.sorted_by_sort()) return found_.by_sort = true;
    found_.values = meanings.all(cx_);
    found_.values_sought = true;
    return false;
  }

  // Most local scopes bind a name once, if at all.
  ValueIds bound_values() const {
    if (bound_count_ <= 1) return bound_ ? ValueIds{}.prepended(bound_) : ValueIds{};
    const ScopeSwitch alone(cx_, Scope{.node = cx_.conditions.names_around->empty_part, .locals = cx_.scope.locals});
    return collect_value_ids(cx_, name_);
  }

  ValueIds outside_values() {
    if (!found_.values_sought) {
      const ScopeSwitch outside(cx_, outside_locals());
      found_.values = with_predefined_meanings(cx_, name_id(name_), collect_value_ids(cx_, name_));
      found_.values_sought = true;
    }
    return found_.values;
  }

  Context& cx_;
  NamesAround::Found& found_;
  Name name_;
  ValueId bound_ = nullptr;
  std::size_t bound_count_ = 0;
};

// Made only of predefined types and type variables, as sets, lists, maps and products of them, whose relation to a
// predefined meaning depends on nothing that a class declares. A term of no fields is one node, so `Int` is always
// the same.
bool of_predefined_parts(TypeExpr type) {
  using namespace type_expr;
  if (!type.is<unit, bool_, int_, nat, real, text, char_, any, poly, product, fin_set, infin_set, fin_list, infin_list,
               fin_map, infin_map>())
    return false;
  bool predefined = true;
  for_each_component_type(type, [&](TypeExpr part) { predefined = predefined && of_predefined_parts(part); });
  return predefined;
}

// What is kept of a plain name at this place; none for a qualified name, or while the qualifier of a with-object is
// checked, which closes that object to the search.
NamesAround::Found* found_here(Context& cx, Name name) {
  NamesAround* around = cx.conditions.names_around;
  if (!around || name_qualifier(name) || cx.with_object_in_check) return nullptr;
  return &around->at(cx.scope)[name_id(name).number()];
}

// What is kept of the operator's predefined meanings where the place expects this type, and the meaning for the
// operands is of type `chosen`; none if the candidates are not those meanings, the type has a declared part, or the
// operator has met too many types.
NamesAround::OperatorUse* kept_use(Context& cx, Op op, bool infix, ValueIds candidates, TypeExpr expected,
                                   const void* chosen) {
  NamesAround* around = cx.conditions.names_around;
  const bool predefined = !candidates.empty() && candidates.address() == cx.predefined.builtin_op_ids(op).address();
  if (!around || !predefined || !of_predefined_parts(expected)) return nullptr;
  std::unique_ptr<NamesAround::OperatorUses>& uses =
      around->operator_uses[2 * static_cast<std::size_t>(op) + (infix ? 1 : 0)];
  if (!uses) uses = std::make_unique<NamesAround::OperatorUses>();
  NamesAround::OperatorUses& kept = *uses;
  const auto begin = kept.uses.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(kept.count);
  const auto found = std::find_if(begin, end, [&](const NamesAround::OperatorUse& use) {
    return use.expected == expected.address() && use.chosen == chosen;
  });
  if (found != end) return &*found;
  if (kept.count == NamesAround::uses_kept) return nullptr;
  *end = {expected.address(), chosen, std::nullopt, nullptr};
  ++kept.count;
  return &*end;
}

}  // namespace

NameMeaning cc_lookup_name(Context& cx, Pos pos, Name name) {
  NamesAround::Found* found = found_here(cx, name);
  if (!found) {
    if (const VariableId variable = named_variable(cx, name)) return {variable};
    return {nullptr, lookup_value_name(cx, pos, name)};
  }
  NameHere here(cx, *found, name);
  if (const VariableId variable = here.variable()) return {variable};
  return {nullptr, here.values(pos)};
}

ValueIds cc_lookup_value_name(Context& cx, Pos pos, Name name) {
  NamesAround::Found* found = found_here(cx, name);
  return found ? NameHere(cx, *found, name).values(pos) : lookup_value_name(cx, pos, name);
}

ValueIds cc_lookup_operator(Context& cx, Pos pos, Op op, FunctionRef<IsolatedSorts()> operand_sorts) {
  const Name name = name::name{pos, op};
  NamesAround::Found* found = found_here(cx, name);
  return found ? NameHere(cx, *found, name).values_taking(pos, operand_sorts) : lookup_value_name(cx, pos, name);
}

Results cc_operator_meanings(Context& cx, Op op, bool infix, ValueIds candidates, TypeExpr expected,
                             FunctionRef<Results()> filter) {
  NamesAround::OperatorUse* kept = kept_use(cx, op, infix, candidates, expected, nullptr);
  if (!kept) return filter();
  if (!kept->fitting) kept->fitting = filter();
  return *kept->fitting;
}

ValueId cc_operator_meaning(Context& cx, Op op, bool infix, ValueIds candidates, TypeExpr expected, TypeExpr chosen,
                            FunctionRef<ValueId()> choose) {
  if (candidates.is_singleton()) return choose();
  NamesAround::OperatorUse* kept = kept_use(cx, op, infix, candidates, expected, chosen.address());
  if (!kept) return choose();
  if (!kept->meaning) kept->meaning = choose();
  return kept->meaning;
}

VariableId cc_named_variable(Context& cx, Name name) {
  NamesAround::Found* found = found_here(cx, name);
  return found ? NameHere(cx, *found, name).variable() : named_variable(cx, name);
}

}  // namespace vek
