/*
 * Rebuilds a written type from the inside out, looking names up in the scope that the context
 * holds at the time of the call. Types in use and type definitions have separate walks, which
 * differ in what an unknown name leaves behind and in how qualifiers are treated; both pass the
 * accesses of a function to AccessResolver. Errors go to the context and do not stop a walk, so
 * one call can report several.
 */
#include "types/resolution.h"

#include <string_view>

#include "env/value_checks.h"
#include "print/render.h"
#include "types/name_lookup.h"
#include "types/qualifiers.h"

namespace vek {

using namespace type_expr;

namespace {

constexpr std::string_view is_not_visible = " is hidden, renamed, or not defined";

template <class Id>
OptQualification resolve_qualification(const Context& cx, OptQualification qualifier, Id entry) {
  // An absent qualifier stays absent, even when the entry lies inside an object.
  if (!qualifier) return std::nullopt;
  return resolve_qualifier_object(cx, *qualifier, enclosing_objects(entry));
}

// ---- Type names

TypeExpr report_type_name(Context& cx, Name name) {
  // If the object before the dot is itself unknown, as `O` in `O.T`, the error names the object
  // and not the type.
  const OptQualification qualifier = name_qualifier(name);
  if (qualifier && !resolve_object_expr(cx, *qualifier))
    cx.error(name_pos(name)) << "Object name " << *qualifier << is_not_visible;
  else
    cx.error(name_pos(name)) << "Type name " << name << is_not_visible;
  // In a relation `any` gives way to the type it meets, so the unknown name causes no mismatches
  // later.
  return any{};
}

TypeExpr resolve_type_name(Context& cx, Name name) {
  TypeId id = lookup_type_name(cx, name);
  return id ? defined{id, resolve_qualification(cx, name_qualifier(name), id)} : report_type_name(cx, name);
}

TypeExpr resolve_type_name_in_definition(Context& cx, Name name) {
  TypeId id = lookup_type_name(cx, name);
  if (!id) {
    const std::optional<Ident> ident = name_id(name).as_ident();
    // Only an unqualified identifier can be declared below; other names are reported at each use
    // and become `any`.
    if (!ident || name_qualifier(name)) return report_type_name(cx, name);
    cx.error(name_pos(name)) << "Type identifier " << *ident << is_not_visible;
    id = new_type_id(name_pos(name), *ident);
    // Later lookups find this entry: of the two names in `T >< T`, the first to be resolved is
    // reported and declared, and the other resolves to it silently.
    cx.scope.declare(id);
  }
  id->mentioned = true;
  return defined{id, name_qualifier(name)};
}

// ---- Accesses

// Adds the accesses of one mode in front of a list.
class AccessResolver {
 public:
  AccessResolver(Context& cx, AccessMode mode, Accesses& resolved) : cx_(cx), mode_(mode), resolved_(resolved) {}

  // From the last to the first, which keeps them in their written order.
  void add(List<Access> accesses) {
    for (const Access access : reversed(accesses)) add(access);
  }

 private:
  void add(Access access) {
    access.match([&](const auto& form) { resolve(form); });
  }

  void resolve(const access::named_access& access) {
    // The mode decides which names are searched: `read` and `write` take variables, the other
    // modes channels.
    if (mode_ == AccessMode::read || mode_ == AccessMode::write)
      add_named<resolved_access::variable>(access, lookup_variable_name(cx_, access.name), "Variable");
    else
      add_named<resolved_access::channel>(access, lookup_channel_name(cx_, access.name), "Channel");
  }

  template <class Resolved, class Id>
  void add_named(const access::named_access& access, Id entry, std::string_view kind) {
    if (entry)
      prepend(Resolved{entry, resolve_qualification(cx_, name_qualifier(access.name), entry)});
    else
      cx_.error(access.pos) << kind << " name " << access.name << is_not_visible;
  }

  // A nested list is prepended in the same backward way, so `{a, b}, c` adds c, b, a and yields a,
  // b, c.
  void resolve(const access::enumerated_access& access) { add(access.accesses); }

  void resolve(const access::completed_access& access) {
    const OptQualification qualifier = access.qualification;
    if (!qualifier) {
      prepend(resolved_access::any{});
    } else if (const FoundObject object = resolve_object_expr(cx_, *qualifier)) {
      // The check returns nothing, so the access is added whatever it finds.
      check_qualifier_object(cx_, *qualifier, object);
      prepend(resolved_access::qualany{resolve_qualifier_object(cx_, *qualifier)});
    } else {
      cx_.error(access.pos) << "Object " << *qualifier << is_not_visible;
    }
  }

  // {O[i].v | i : T} counts as O[i].v.
  void resolve(const access::comprehended_access& access) {
    // The typings must be defined before the restriction and the access are resolved, as both may
    // use their names; the scope ends with this call.
    const LocalScope scope(cx_);
    define_typings(cx_, access.limitation.typings);
    if (const OptRestriction& restriction = access.limitation.restriction)
      check_pure_expr(cx_, restriction->pos, bool_{}, restriction->condition);
    add(access.access);
  }

  void prepend(ResolvedAccess access) { resolved_ = resolved_.prepended(access); }

  Context& cx_;
  AccessMode mode_;
  // Refers to the caller's list, which grows in place and must outlive the resolver.
  Accesses& resolved_;
};

}  // namespace

TypeExpr resolve_type_expr(Context& cx, TypeExpr type) {
  const auto resolve = [&](TypeExpr component) { return resolve_type_expr(cx, component); };
  if (const auto* named = type.as<named_type>()) return resolve_type_name(cx, named->name);
  if (const auto* name = type.as<defined>(); name && name->qualification)
    return defined{name->id, resolve_qualification(cx, name->qualification, name->id)};
  if (const auto* written = type.as<function>()) {
    const TypeExpr parameter = resolve(written->parameter);
    const Effects effects = resolve_access_descs(cx, written->result.accesses);
    return fun{parameter, written->arrow, {resolve(written->result.type), effects}};
  }
  // A `fun` is already in checked form and comes back whole.
  return type.is<fun>() ? type : map_component_types(type, resolve);
}

TypeExpr resolve_type_def_expr(Context& cx, TypeExpr type) {
  const auto resolve = [&](TypeExpr component) { return resolve_type_def_expr(cx, component); };
  if (const auto* named = type.as<named_type>()) return resolve_type_name_in_definition(cx, named->name);
  if (const auto* written = type.as<function>()) {
    const Effects effects = resolve_access_descs(cx, written->result.accesses);
    return fun{resolve(written->parameter), written->arrow, {resolve(written->result.type), effects}};
  }
  return map_component_types(type, resolve);
}

Effects resolve_access_descs(Context& cx, List<AccessDesc> descs) {
  Effects effects;
  // Descriptions of one mode share a list, and a later one goes in front: `read a, b` and then
  // `read c` give c, a, b.
  for (const AccessDesc& desc : descs) AccessResolver(cx, desc.mode, effects[desc.mode]).add(desc.accesses);
  return effects;
}

}  // namespace vek
