#include "values/hide_lists.h"

#include <algorithm>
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

Clause clause_of(const Adapt& adapt) { return adapt.outside ? Clause::rename : Clause::hide; }

// The list without its entries of the clause's kind that can have no effect, which are reported; the list itself when
// it has none.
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
  return objections.empty() ? adapts : kept;
}

bool is_visible_in(IdOrOp name, ClassEnv env);

// Whether the class defines the name, before its own hidings and renamings apply.
bool item_defined_in_class_env(IdOrOp name, ClassEnv env) {
  if (const auto* extend = unwrapped(env).as<class_env::extend_env>())
    return is_visible_in(name, extend->first) || is_visible_in(name, extend->second);
  const auto& basic = unwrapped(env).get<class_env::basic_env>();
  return basic.values().find(name) || basic.types().find(name) || basic.objects().find(name) ||
         basic.variables().find(name) || basic.channels().find(name);
}

bool is_visible_in(IdOrOp name, ClassEnv env) {
  const auto inside = look_through_adapts(name, adapts_of(env));
  return inside && item_defined_in_class_env(*inside, env);
}

// The items of the clause's kind that the part does not define, front first. An item that leads nowhere passes
// through a faulty renaming, which its own clause reports.
std::vector<IdOrOp> undefined_items(Clause clause, Adapts adapts, ClassEnv node) {
  std::vector<IdOrOp> undefined;
  NamesThroughAdapts behind;
  for (const Adapt& adapt : reversed(adapts)) {
    if (clause_of(adapt) == clause) {
      const auto declared = behind.inside_name(adapt.inside);
      if (declared && !item_defined_in_class_env(*declared, node)) undefined.push_back(adapt.inside);
    }
    behind.add(adapt);
  }
  std::ranges::reverse(undefined);
  return undefined;
}

std::size_t index_of(Clause clause) { return clause == Clause::hide ? 0 : 1; }

}  // namespace

void HideListChecks::check(Context& cx, Pos pos, Clause clause) {
  if (!node_ || !cx.scope.node.same_node(*node_)) undefined_ = {};
  std::optional<std::vector<IdOrOp>>& undefined = undefined_[index_of(clause)];
  if (!undefined) {
    const Adapts adapts = adapts_of(cx.scope.node);
    const Adapts cleaned = clean_entries(cx, pos, clause, adapts);
    if (!cleaned.same_node(adapts)) {
      cx.scope.node = replace_adapts(cx.scope.node, cleaned);
      undefined_ = {};
    }
    undefined = undefined_items(clause, cleaned, cx.scope.node);
    node_ = cx.scope.node;
  }
  for (IdOrOp item : *undefined)
    cx.error(pos) << (clause == Clause::hide ? "Hidden" : "Renamed") << " item " << item << " not defined";
}

void HideListChecks::check_hide_list(Context& cx, Pos pos) { check(cx, pos, Clause::hide); }

void HideListChecks::check_rename_list(Context& cx, Pos pos) { check(cx, pos, Clause::rename); }

}  // namespace vek
