/*
 * Reads common parts out of names, typings and object expressions, and normalises the last two.
 * Simple accessors match with one generic lambda, which works because every alternative has the
 * field it reads. Typings are reduced to single form before merging, while object positions and
 * ids are found by first peeling wrappers down to the core.
 */
#include "ast/names.h"

#include "ast/types.h"

namespace vek {

using namespace object_expr;

namespace {

// Repeats the type once per binding so both products have equal width: `x, y : T` becomes `(x, y)
// : T >< T`.
typing::single as_single_typing(Typing typing) {
  if (const auto* single = typing.as<typing::single>()) return *single;
  const auto& [pos, bindings, type] = typing.get<typing::multiple>();
  return {pos, binding::product{pos, bindings}, type_expr::product{repeated(type, bindings.length())}};
}

}  // namespace

Pos name_pos(Name name) {
  return name.match([](const auto& n) { return n.pos; });
}

Pos item_pos(DefinedItem item) {
  return item.match([](const auto& i) { return i.pos; });
}

IdOrOp item_id(DefinedItem item) {
  return item.match([](const auto& i) { return i.id; });
}

Pos typing_pos(Typing typing) {
  return typing.match([](const auto& t) { return t.pos; });
}

// Null for a product binding, and for any `multiple`, even one that lists a single name.
const binding::single* single_binding(Typing typing) {
  const auto* single = typing.as<typing::single>();
  return single ? single->binding.as<binding::single>() : nullptr;
}

TypeExpr written_type(Typing typing) {
  return typing.match([](const auto& t) { return t.type; });
}

// A lone typing is returned without a one-element product around it. Otherwise the first typing
// gives the position, so the list must not be empty.
typing::single merge_typings(List<Typing> typings) {
  const List<typing::single> singles = map_list(typings, as_single_typing);
  if (singles.is_singleton()) return singles.front();
  const Pos pos = singles.front().pos;
  return {pos, binding::product{pos, map_list(singles, &typing::single::binding)},
          type_expr::product{map_list(singles, &typing::single::type)}};
}

std::optional<ObjectExpr> wrapped_object(ObjectExpr object) {
  if (const auto* element = object.as<obj_appl>()) return element->object;
  if (const auto* array = object.as<obj_array>()) return array->object;
  if (const auto* fitting = object.as<obj_fit>()) return fitting->object;
  return std::nullopt;
}

// Replaces one layer only; a wrapper that is neither index nor array must be a fitting.
ObjectExpr rewrapped(ObjectExpr wrapper, ObjectExpr object) {
  if (const auto* element = wrapper.as<obj_appl>()) return obj_appl{object, element->indices};
  if (const auto* array = wrapper.as<obj_array>()) return obj_array{array->typings, object};
  return obj_fit{object, wrapper.get<obj_fit>().renamings};
}

// `O[i]{y for x}` loses the fitting, then the index, leaving `O`.
ObjectExpr core_object(ObjectExpr object) {
  while (const auto inner = wrapped_object(object)) object = *inner;
  return object;
}

Pos object_expr_pos(ObjectExpr object) {
  const ObjectExpr core = core_object(object);
  if (const auto* named = core.as<obj_name>()) return name_pos(named->name);
  if (const auto* occurrence = core.as<obj_occ>()) return occurrence->pos;
  return core.get<qual_occ>().pos;
}

// An `obj_name` core has no id, so the object must be resolved first.
ObjectId object_expr_id(ObjectExpr object) {
  const ObjectExpr core = core_object(object);
  if (const auto* occurrence = core.as<obj_occ>()) return occurrence->id;
  return core.get<qual_occ>().id;
}

}  // namespace vek
