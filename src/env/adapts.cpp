/*
 * Translates names through lists of adaptations whose front is the outermost. An adaptation with
 * an outside name is a renaming, and one without is a hiding. Going inwards, a list is walked from
 * the front; going outwards, recursion handles the tail first.
 */
#include "env/adapts.h"

#include <string_view>

#include "env/class_envs.h"

namespace vek {
namespace {

IdOrOp plain_item(Diagnostics& diagnostics, DefinedItem item, std::string_view role) {
  if (item.is<defined_item::disamb>())
    diagnostics.error(item_pos(item)) << "Disambiguation in " << role << " item: ignored";
  return item_id(item);
}

}  // namespace

Adapts check_hide_disambiguation(Diagnostics& diagnostics, List<DefinedItem> items) {
  return map_list(items, [&](DefinedItem item) { return Adapt{plain_item(diagnostics, item, "hidden")}; });
}

Adapts check_rename_disambiguation(Diagnostics& diagnostics, List<RenamePair> pairs) {
  return map_list(pairs, [&](const RenamePair& pair) {
    const IdOrOp outside = plain_item(diagnostics, pair.new_item, "new");
    return Adapt{plain_item(diagnostics, pair.old_item, "old"), outside};
  });
}

// With `y for x`, y leads to x, while x itself leads nowhere. The outside name is tested first, so
// `x for x` still leads to x.
std::optional<IdOrOp> look_through_adapts(IdOrOp outside, Adapts adapts) {
  IdOrOp name = outside;
  for (const Adapt& adapt : adapts) {
    if (adapt.outside == name)
      name = adapt.inside;
    else if (adapt.inside == name)
      return std::nullopt;
  }
  return name;
}

NamesThroughAdapts::NamesThroughAdapts(Adapts adapts) {
  // `add` puts each adaptation in front of the earlier ones, so the innermost must come first.
  for (const Adapt& adapt : reversed(adapts)) add(adapt);
}

std::optional<IdOrOp> NamesThroughAdapts::inside_name(IdOrOp outside) const {
  const auto known = names_.find(outside.number());
  return known == names_.end() ? outside : known->second.second;
}

void NamesThroughAdapts::add(const Adapt& adapt) {
  // Looked up before the table changes, because the next line overwrites this very entry. The
  // outside name is entered last, so that it wins when both names are the same.
  const std::optional<IdOrOp> inside = inside_name(adapt.inside);
  names_.insert_or_assign(adapt.inside.number(), std::pair{adapt.inside, std::optional<IdOrOp>()});
  if (adapt.outside) names_.insert_or_assign(adapt.outside->number(), std::pair{*adapt.outside, inside});
}

std::optional<IdOrOp> name_outside_adapts(IdOrOp inside, Adapts adapts) {
  if (adapts.empty()) return inside;
  const std::optional<IdOrOp> name = name_outside_adapts(inside, adapts.tail());
  // If the tail turns x into y and the front is `z for y`, x comes out as z. A name hidden by the
  // tail is empty, equals no inside name and stays hidden.
  return name == adapts.front().inside ? adapts.front().outside : name;
}

IdOrOp name_outside_renamings(IdOrOp inside, Adapts adapts) {
  if (adapts.empty()) return inside;
  const IdOrOp name = name_outside_renamings(inside, adapts.tail());
  // A hiding has no outside name, so the name reached so far is kept.
  return name == adapts.front().inside ? adapts.front().outside.value_or(name) : name;
}

Adapts outermost_adapts(ClassEnv env) {
  const auto* extend = unwrapped(env).as<class_env::extend_env>();
  // The adaptations of the whole lie outside those of the second half, so they go in front.
  return extend ? concat(extend->adapts, outermost_adapts(extend->second)) : adapts_of(env);
}

IdOrOp apply_renames(IdOrOp formal, Adapts fitting) {
  IdOrOp name = formal;
  // Each pair works on the result of the pair before it.
  for (const Adapt& renaming : fitting)
    if (renaming.inside == name) name = renaming.outside.value_or(name);
  return name;
}

}  // namespace vek
