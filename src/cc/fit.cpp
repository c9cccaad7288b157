#include "cc/fit.h"

#include <algorithm>

#include "cc/overloads.h"
#include "env/adapts.h"
#include "types/name_lookup.h"

namespace vek {
namespace {

// The conditions of an embedded object are stated with those of the class around it and then again on their own, so
// they double with each level. Above this depth they are stated only on their own.
constexpr int deepest_repeated_fit = 8;

// Visits the parts of a class, each with all the hidings and renamings around it.
void for_each_part(ClassEnv env, Adapts around, FunctionRef<void(const class_env::basic_env&, Adapts)> visit) {
  const Adapts adapts = concat(around, adapts_of(env));
  const ClassEnv node = unwrapped(env);
  if (const auto* extend = node.as<class_env::extend_env>()) {
    for_each_part(extend->first, adapts, visit);
    for_each_part(extend->second, adapts, visit);
  } else {
    visit(node.get<class_env::basic_env>(), adapts);
  }
}

void append_cells(ClassFit& fit, const ClassFit& more) {
  std::apply(
      [&]<class... Ids>(ClassFit::Cells<Ids>&... cells) {
        (cells.insert(cells.end(), more.cells<Ids>().begin(), more.cells<Ids>().end()), ...);
      },
      fit.all_cells);
}

// One part of an implemented class, and the class that must offer its entities.
struct Offer {
  const class_env::basic_env& part;
  Adapts adapts;
  Scope implementing;
  bool in_hidden_object = false;

  // A hidden entity is sought too.
  IdOrOp outside_name(IdOrOp inside) const { return name_outside_renamings(inside, adapts); }
  bool is_hidden(IdOrOp inside) const { return in_hidden_object || !name_outside_adapts(inside, adapts); }
};

class Pairing {
 public:
  explicit Pairing(Context& context) : cx(context) {}

  ImpFit pair(ClassEnv implemented, ClassEnv implementing, Adapts renamings) {
    pair_types(implemented, implementing, renamings);
    fit_.whole = class_env_fit(implemented, implementing, renamings, false);
    return std::move(fit_);
  }

 private:
  // Ahead of the rest, since a value is chosen by its translated type, which may name a type of any part or object.
  void pair_types(ClassEnv implemented, ClassEnv implementing, Adapts renamings) {
    for_each_part(implemented, renamings, [&](const class_env::basic_env& part, Adapts adapts) {
      const Offer offer{part, adapts, Scope{implementing}};
      pair_entities<TypeId>(offer);
      for (const auto [object, counterpart] : pair_entities<ObjectId>(offer))
        if (counterpart) pair_types(object->outer_env, counterpart->outer_env, {});
    });
  }

  ClassFit class_env_fit(ClassEnv implemented, ClassEnv implementing, Adapts renamings, bool in_hidden_object) {
    ClassFit fit{implemented, implementing};
    for_each_part(implemented, renamings, [&](const class_env::basic_env& part, Adapts adapts) {
      const Offer offer{part, adapts, Scope{implementing}, in_hidden_object};
      const ClassFit own{
          .implemented = implemented,
          .implementing = implementing,
          .all_cells = {pair_entities<TypeId>(offer), pair_entities<ValueId>(offer), pair_entities<VariableId>(offer),
                        pair_entities<ChannelId>(offer), pair_entities<ObjectId>(offer)}};
      for (const FitCell<ObjectId>& cell : own.cells<ObjectId>())
        if (cell.counterpart) add_embedded_fit(fit, cell, offer.is_hidden(cell.implemented->name));
      append_cells(fit, own);
    });
    return fit;
  }

  void add_embedded_fit(ClassFit& around, const FitCell<ObjectId>& objects, bool hidden) {
    ClassFit fit = class_env_fit(objects.implemented->outer_env, objects.counterpart->outer_env, {}, hidden);
    around.depth = std::max(around.depth, fit.depth + 1);
    if (fit.depth < deepest_repeated_fit) append_cells(around, fit);
    fit_.embedded.try_emplace(objects.implemented, std::move(fit));
  }

  template <class Id>
  ClassFit::Cells<Id> pair_entities(const Offer& offer) {
    ClassFit::Cells<Id> cells;
    for (Id entry : in_listing_order(declarations<Id>(offer.part))) {
      const Id counterpart = counterpart_of(entry, offer);
      if (counterpart == entry) continue;
      cells.push_back({entry, counterpart});
      if (counterpart) fit_.counterparts.add(entry, counterpart);
    }
    return cells;
  }

  template <class Id>
  Id counterpart_of(Id entry, const Offer& offer) {
    return lookup_from_outside<Id>(cx, offer.implementing, offer.outside_name(entry->name));
  }

  // The checker has held a visible value against its only candidate. It is not tested again here, since its type may
  // name another formal parameter, which this fit does not translate.
  ValueId counterpart_of(ValueId value, const Offer& offer) {
    const IdOrOp name = offer.outside_name(value->name);
    const ValueIds declared = collect_values_from_outside(cx, offer.implementing, name);
    const ValueIds candidates = with_predefined_meanings(cx, name, declared);
    if (candidates.is_singleton() && !offer.is_hidden(value->name)) return candidates.front();
    return select_value_id_by_type(cx, candidates, imp_fit_type_expr(value->type, fit_.counterparts));
  }

  Context& cx;
  ImpFit fit_{};
};

}  // namespace

ImpFit implementation_fit(Context& cx, ClassEnv implemented, ClassEnv implementing, Adapts renamings) {
  return Pairing(cx).pair(implemented, implementing, renamings);
}

}  // namespace vek
