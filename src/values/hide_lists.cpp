#include "values/hide_lists.h"

#include <unordered_set>

#include "env/adapts.h"
#include "print/render.h"

namespace vek {
namespace {

class NameSet {
 public:
  void add(IdOrOp name) { numbers_.insert(name.number()); }
  bool has(IdOrOp name) const { return numbers_.contains(name.number()); }

 private:
  std::unordered_set<std::uint32_t> numbers_;
};

// "Old item x hidden: ignored"
struct Objection {
  std::string_view role;
  IdOrOp item;
  std::string_view fault;
};

// What the adaptations further in, which apply first, have done to the names.
class InnerAdapts {
 public:
  void add(const Adapt& adapt) {
    if (!adapt.outside) return hidden_.add(adapt.inside);
    if (hidden_.has(adapt.inside)) hidden_.add(*adapt.outside);
    old_names_.add(adapt.inside);
    new_names_.add(*adapt.outside);
  }

  std::optional<Objection> objection_to(const Adapt& adapt) const {
    const auto& [inside, outside] = adapt;
    if (outside) {
      if (new_names_.has(*outside)) return Objection{"New", *outside, "duplicated"};
      if (old_names_.has(inside)) return Objection{"Old", inside, "duplicated"};
      if (hidden_.has(inside)) return Objection{"Old", inside, "hidden"};
    } else {
      if (hidden_.has(inside)) return Objection{"Hidden", inside, "duplicated"};
      if (old_names_.has(inside)) return Objection{"Hidden", inside, "renamed"};
    }
    return std::nullopt;
  }

 private:
  NameSet hidden_;
  NameSet old_names_;
  NameSet new_names_;
};

enum class Clause : std::uint8_t { hide, rename };

Clause clause_of(const Adapt& adapt) { return adapt.outside ? Clause::rename : Clause::hide; }

Adapts clean_entries(Context& cx, Pos pos, Clause clause, Adapts adapts) {
  InnerAdapts inner;
  Adapts kept;
  List<Objection> objections;
  for (const Adapt& adapt : reversed(adapts)) {
    if (const auto objection = clause_of(adapt) == clause ? inner.objection_to(adapt) : std::nullopt)
      objections = objections.prepended(*objection);
    else
      kept = kept.prepended(adapt);
    inner.add(adapt);
  }
  for (const auto& [role, item, fault] : objections)
    cx.error(pos) << role << " item " << item << ' ' << fault << ": ignored";
  return kept;
}

bool is_visible_in(IdOrOp name, ClassEnv env);

// Whether the class defines the name, before its own hidings and renamings apply.
bool item_defined_in_class_env(IdOrOp name, ClassEnv env) {
  if (const auto* extend = unwrapped(env).as<class_env::extend_env>())
    return is_visible_in(name, extend->first) || is_visible_in(name, extend->second);
  const auto& basic = unwrapped(env).get<class_env::basic_env>();
  return basic.values.find(name) || basic.types.find(name) || basic.objects.find(name) || basic.variables.find(name) ||
         basic.channels.find(name);
}

bool is_visible_in(IdOrOp name, ClassEnv env) {
  const auto inside = look_through_adapts(name, adapts_of(env));
  return inside && item_defined_in_class_env(*inside, env);
}

void check_list(Context& cx, Pos pos, Clause clause) {
  const Adapts adapts = clean_entries(cx, pos, clause, adapts_of(cx.scope.node));
  cx.scope.node = replace_adapts(cx.scope.node, adapts);
  for (Adapts rest = adapts; !rest.empty(); rest = rest.tail()) {
    const Adapt& adapt = rest.front();
    if (clause_of(adapt) != clause) continue;
    // An item that leads nowhere passes through a faulty renaming, which its own clause reports.
    const auto declared = look_through_adapts(adapt.inside, rest.tail());
    if (declared && !item_defined_in_class_env(*declared, cx.scope.node))
      cx.error(pos) << (clause == Clause::hide ? "Hidden" : "Renamed") << " item " << adapt.inside << " not defined";
  }
}

}  // namespace

void check_hide_list(Context& cx, Pos pos) { check_list(cx, pos, Clause::hide); }

void check_rename_list(Context& cx, Pos pos) { check_list(cx, pos, Clause::rename); }

}  // namespace vek
