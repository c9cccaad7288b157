/*
 * Finds variables and channels whose type holds a function that may access them. Gathering sorts
 * the functions of a type into two stores: a tally per entry for those whose accesses in the given
 * modes all have names, and a list of effects for the rest. The check adds both up for one entry.
 */
#include "values/self_dependency.h"

#include <algorithm>
#include <unordered_set>

#include "print/render.h"
#include "types/accesses.h"

namespace vek {
namespace {

constexpr std::array variable_modes{AccessMode::read, AccessMode::write};
constexpr std::array channel_modes{AccessMode::in, AccessMode::out};

bool permits(const Context& cx, const Effects& declared, ResolvedAccess access, std::array<AccessMode, 2> modes) {
  return std::ranges::any_of(modes, [&](AccessMode mode) { return access_within_some(cx, access, declared[mode]); });
}

// The variables and channels that the effects name in these modes, or nothing if they also access what has no name.
std::optional<std::unordered_set<const void*>> named_entries(const Effects& effects, std::array<AccessMode, 2> modes) {
  // A set, so that a function counts once for an entry: one that both reads and writes v adds 1 to
  // the tally, not 2.
  std::unordered_set<const void*> named;
  for (const AccessMode mode : modes) {
    for (const ResolvedAccess access : effects[mode]) {
      if (const auto* variable = access.as<resolved_access::variable>())
        named.insert(variable->id);
      else if (const auto* channel = access.as<resolved_access::channel>())
        named.insert(channel->id);
      else
        return std::nullopt;
    }
  }
  return named;
}

}  // namespace

void SelfDependencyCheck::operator()(VariableId id) {
  check(id, "variable", resolved_access::variable{id, {}}, variable_modes);
}

void SelfDependencyCheck::operator()(ChannelId id) {
  check(id, "channel", resolved_access::channel{id, {}}, channel_modes);
}

// Each function that lets the access through gives the same message, so only their number matters.
template <class Id>
void SelfDependencyCheck::check(Id id, std::string_view kind, ResolvedAccess access, std::array<AccessMode, 2> modes) {
  // Gathering only adds to the two stores, so a new type must empty them first or inherit the
  // functions of the last.
  if (!type_ || !type_->same_node(id->type)) {
    type_ = id->type;
    naming_.clear();
    open_.clear();
    gather(id->type, modes);
  }
  const auto named = naming_.find(id);
  // With two functions that name v and an open one that permits the access, this starts at 2 and
  // ends at 3, for three messages.
  int permitting = named == naming_.end() ? 0 : named->second;
  for (const Effects* effects : open_) permitting += permits(cx_, *effects, access, modes);
  for (; permitting > 0; --permitting)
    cx_.error(id->position) << "Type of " << kind << ' ' << id->type << " depends on " << id->name;
}

void SelfDependencyCheck::gather(TypeExpr part, std::array<AccessMode, 2> modes) {
  // A function ends the descent, so functions within its parameter or result are not gathered.
  const auto* function = part.as<type_expr::fun>();
  if (!function) return for_each_component_type(part, [&](TypeExpr component) { gather(component, modes); });
  const Effects& effects = function->result.effects;
  if (const auto named = named_entries(effects, modes)) {
    for (const void* entry : *named) ++naming_[entry];
  } else {
    open_.push_back(&effects);
  }
}

}  // namespace vek
