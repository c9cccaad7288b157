#include "values/duplicates.h"

#include "env/adapts.h"
#include "env/class_envs.h"
#include "print/render.h"
#include "types/name_lookup.h"

namespace vek {
namespace {

// The entries of the second half, or where the first half is one part, those that may have the name of one of its
// entries: no other can be found there.
template <class Id>
std::vector<Id> entries_that_may_meet_first(Context& cx, const class_env::extend_env& extend) {
  std::optional<MeetingEntries<Id>> meeting = entries_named_as_in_first<Id>(cx.cache.offers, extend);
  return meeting ? std::move(meeting->entries) : entries_that_may_meet<Id>(extend.second);
}

void check_duplicate_values(Context& cx, const class_env::extend_env& extend) {
  if (!both_halves_declare<ValueId>(extend)) return;
  for (ValueId value : entries_that_may_meet_first<ValueId>(cx, extend)) {
    if (value->type.is<type_expr::any>()) continue;
    if (find_values_from_outside(cx, Scope{extend.first}, value->name).overlap(cx, value->type))
      cx.error(value->position) << "Value identifier " << value->name << " defined twice with type " << value->type;
  }
}

// The entry that the class offers to the one that extends it under the name. A variable or channel keeps its name
// where a renaming gives the name to an operator: in `extend use a for + in class channel a : Int ... end with ...`
// the channel a still clashes with another channel a.
template <class Id>
Id find_offered_entry(ClassEnv env, IdOrOp name) {
  env = unwrapped(env);
  const std::optional<IdOrOp> inside = look_through_adapts(name, adapts_of(env));
  if (!inside) return nullptr;
  const IdOrOp declared = inside->as_op() ? name : *inside;
  if (const auto* part = env.as<class_env::basic_env>()) return declarations<Id>(*part).find(declared);
  const auto& extend = env.get<class_env::extend_env>();
  const Id second = find_offered_entry<Id>(extend.second, declared);
  return second ? second : find_offered_entry<Id>(extend.first, declared);
}

// Without such renamings, the class offers what a search from outside finds.
template <class Id>
Id find_offered_entry(Context& cx, ClassEnv env, IdOrOp name) {
  if (cx.cache.offers.renames_to_operators(env)) return find_offered_entry<Id>(env, name);
  return lookup_from_outside<Id>(cx, Scope{env}, name);
}

template <class Id>
void check_duplicate_names(Context& cx, const class_env::extend_env& extend, std::string_view kind) {
  if (!both_halves_declare<Id>(extend)) return;
  for (Id entry : entries_that_may_meet_first<Id>(cx, extend))
    if (const Id earlier = find_offered_entry<Id>(cx, extend.first, entry->name))
      cx.error(entry->position) << kind << " identifier " << entry->name << " already defined at " << earlier->position;
}

// The names of axioms cannot be hidden or renamed.
bool has_axiom(Context& cx, ClassEnv env, Ident name) {
  if (const Declarations<AxiomId>* axioms = cx.cache.offers.axioms_of(env)) return axioms->find(name) != nullptr;
  bool found = false;
  for_each_basic_env_declaring(kind_bit<AxiomId>, env,
                               [&](const class_env::basic_env& part) { found = found || part.axioms().find(name); });
  return found;
}

void check_duplicate_axioms(Context& cx, const class_env::extend_env& extend) {
  if (!both_halves_declare<AxiomId>(extend)) return;
  for (AxiomId axiom : entries_that_may_meet_first<AxiomId>(cx, extend))
    if (axiom->name && has_axiom(cx, extend.first, *axiom->name))
      cx.error(no_position) << "Axiom name " << *axiom->name << " used twice";
}

}  // namespace

void check_duplicate_defs(Context& cx, const class_env::extend_env& extend) {
  check_duplicate_values(cx, extend);
  check_duplicate_names<VariableId>(cx, extend, "Variable");
  check_duplicate_names<ChannelId>(cx, extend, "Channel");
  check_duplicate_axioms(cx, extend);
}

}  // namespace vek
