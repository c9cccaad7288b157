// The state of a check. The rules are free functions that take it first.
#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ast/ast.h"
#include "env/found_object.h"
#include "env/offers.h"
#include "env/path_groups.h"
#include "env/predefined.h"
#include "env/scope.h"
#include "env/type_variables.h"
#include "support/diagnostics.h"
#include "support/options.h"

namespace vek {

// An array index that has been found correct.
struct CheckedIndex {
  List<ValueExpr> indices;
  TypeExpr type;
  Scope scope;
};

// An object definition, with the scope where it stands.
struct DeclaredObject {
  const ObjectDef* def;
  Scope scope;
  bool resolved_ahead = false;
};

// What only confidence conditions keep.
struct ConditionState {
  std::unordered_set<Ident> settled_schemes{};  // whose conditions are written, or not wanted
  // The objects of the classes being resolved that are not yet, and whether one is being resolved early, printing
  // nothing.
  std::unordered_map<ObjectId, DeclaredObject> objects_to_resolve{};
  bool resolving_ahead = false;
  struct KeptResults* kept_results = nullptr;  // while an expression is resolved
  struct NamesAround* names_around = nullptr;  // while a class is resolved
};

// What need not be found again: it changes no result, only its cost.
struct CheckCache {
  CheckedIndex last_index{};       // a qualifier through the same array with the same indices needs no new check
  OpenedAt last_opened_objects{};  // the objects that the with clauses of the last part searched open
  KnownPaths known_paths_up{};     // the paths through unions found so far
  KnownPaths known_paths_down{};
  // The upward paths of the choices of many unions as groups, each while its type's list is the one that they hold.
  std::unordered_map<TypeId, PathGroups> upward_groups{};
  bool keeps_paths = true;  // but while a definition is checked on a scratch heap, whose unions may change coercions
  // Which kinds of entry the nodes of class environments declare, and what long chains of `extend` offer by name.
  // Object lookups take a const context, and use it as well.
  mutable OfferIndex offers{};
};

// The coercions of a type entry before a write. See `ScratchHeap`.
struct WrittenCoercions {
  TypeId id;
  Coercions up;
  Coercions down;
};

// What the run has met so far that a walk through the scope could find beside the predefined meanings of operators: a
// value named by an operator, a hiding or renaming from or to one, a variable, a `with` clause, which may open an
// object that declares any of them. It only grows, so a scratch heap that ends leaves it as true as it was.
class NamesMet {
 public:
  void name(IdOrOp name) {
    if (const std::optional<Op> op = name.as_op()) operators_.set(static_cast<std::size_t>(*op));
  }
  void adapts(Adapts adapts) {
    for (const Adapt& adapt : adapts) {
      name(adapt.inside);
      if (adapt.outside) name(*adapt.outside);
    }
  }
  void variable() { variable_ = true; }
  void with_clause() { with_clause_ = true; }

  // Whether every scope of the run so far offers only the predefined meanings of the operator.
  bool only_predefined(Op op) const { return !with_clause_ && !operators_.test(static_cast<std::size_t>(op)); }
  // Whether a plain name may denote a variable in some scope of the run so far.
  bool any_variable() const { return variable_ || with_clause_; }

 private:
  std::bitset<op_count> operators_{};
  bool variable_ = false;
  bool with_clause_ = false;
};

struct Context {
  const Options& options;
  Diagnostics& diagnostics;
  const PredefinedOps predefined{options.time_enabled};

  // The library modules checked so far.
  Declarations<SchemeId> schemes{};
  Declarations<ObjectId> global_objects{};

  Declarations<ObjectId> param_env{};  // the formal parameters of the scheme being checked
  Scope scope{};
  std::unordered_set<SchemeId> open_schemes{};  // whose classes the passes are in, by way of instantiations

  int next_type_number = type_variable_number(TypeVariable::first_fresh);
  ConditionState conditions{};
  CheckCache cache{};
  std::optional<ObjectExpr> with_object_in_check{};  // whose qualifier is being checked, as x[u] in `with x[u][1] in`
  std::vector<WrittenCoercions>* coercions_written = nullptr;  // while a scratch heap lasts
  NamesMet names_met{};

  Message error(Pos pos) { return diagnostics.error(pos); }
};

// Before the coercions of a type entry change: a union in a class may be of types of an older one, as `G.T | S` is.
inline void note_coercions_change(Context& cx, TypeId id) {
  if (cx.coercions_written) cx.coercions_written->push_back({id, id->up_coercions, id->down_coercions});
}

// Each write of a type entry's coercions, so that no paths found from the list it had are kept.
inline void set_up_coercions(Context& cx, TypeId id, Coercions up) {
  cx.cache.known_paths_up.forget(id);
  id->up_coercions = up;
}

inline void set_down_coercions(Context& cx, TypeId id, Coercions down) {
  cx.cache.known_paths_down.forget(id);
  id->down_coercions = down;
}

// Gives a variable another value until the end of the block.
template <class T>
class Override {
 public:
  Override(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~Override() { variable_ = std::move(saved_); }
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;

 private:
  T& variable_;
  T saved_;
};

// Sets a map aside until the end of the block, and drops what is put into it meanwhile. Most often it is empty, and
// stays so, and then it is not even moved.
template <class Map>
class SetAside {
 public:
  explicit SetAside(Map& map) : map_(map) {
    if (!map.empty()) saved_.emplace(std::exchange(map, {}));
  }
  ~SetAside() {
    if (saved_)
      map_ = std::move(*saved_);
    else
      map_.clear();
  }
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;

 private:
  Map& map_;
  std::optional<Map> saved_;
};

// Marks a scheme as one whose class the passes are in, until the end of the block.
class OpenScheme {
 public:
  OpenScheme(Context& cx, SchemeId scheme)
      : open_(cx.open_schemes), scheme_(scheme), opened_(open_.insert(scheme).second) {}
  ~OpenScheme() {
    if (opened_) open_.erase(scheme_);
  }
  OpenScheme(const OpenScheme&) = delete;
  OpenScheme& operator=(const OpenScheme&) = delete;

 private:
  std::unordered_set<SchemeId>& open_;
  SchemeId scheme_;
  bool opened_;
};

// Moves to another scope altogether. `ScopeSwitch only(cx, Scope{env})` makes a class the only level.
class ScopeSwitch : Override<Scope> {
 public:
  ScopeSwitch(Context& cx, Scope scope) : Override(cx.scope, scope) {}
};

// Opens a level for a class inside the current scope. What a pass has made of the class is then `cx.scope.node`.
class EnvLevel : ScopeSwitch {
 public:
  EnvLevel(Context& cx, ClassEnv env) : ScopeSwitch(cx, Scope{.node = env, .outer = make<Scope>(cx.scope)}) {}

  // An empty level, which inherits the current with-objects.
  explicit EnvLevel(Context& cx) : EnvLevel(cx, empty_basic_env(with_objects_of(cx.scope.node))) {}
};

// Opens an object's class again, inside the level of its index names.
class ObjectLevels {
 public:
  ObjectLevels(Context& cx, ObjectId object) : indices_(cx, object->inner_env), class_(cx, object->outer_env) {}

 private:
  EnvLevel indices_;
  EnvLevel class_;
};

// Opens a scope for bound names. Scopes added with `open_another` end with it.
class LocalScope : Override<LocalScopes> {
 public:
  explicit LocalScope(Context& cx) : Override(cx.scope.locals, cx.scope.locals.prepended({})), cx_(cx) {}

  void open_another() { cx_.scope.locals = cx_.scope.locals.prepended({}); }

 private:
  Context& cx_;
};

// Sets back, when the block ends, the coercions written into type entries meanwhile: on a scratch heap, they name
// unions of that heap.
class CoercionsSetBack {
 public:
  explicit CoercionsSetBack(Context& cx) : log_(cx.coercions_written, &written_) {}
  ~CoercionsSetBack() {
    for (const WrittenCoercions& before : written_ | std::views::reverse) {
      before.id->up_coercions = before.up;
      before.id->down_coercions = before.down;
    }
  }
  CoercionsSetBack(const CoercionsSetBack&) = delete;
  CoercionsSetBack& operator=(const CoercionsSetBack&) = delete;

 private:
  std::vector<WrittenCoercions> written_;
  const Override<std::vector<WrittenCoercions>*> log_;
};

// Checks on a heap of its own until the end of the block, for what the rest of the run does not keep. Nothing built
// there may be written into an older record: the scope comes back as it was; the check starts with an empty cache,
// which comes back as it was, since what it keeps is found by address; and the coercions written into older type
// entries are set back.
class ScratchHeap {
 public:
  ScratchHeap(Context& cx, std::size_t first_block_size)
      : cx_(cx), heap_(first_block_size), scope_(cx, cx.scope), cache_(std::exchange(cx.cache, {})), coercions_(cx) {}
  ~ScratchHeap() { cx_.cache = std::move(cache_); }
  ScratchHeap(const ScratchHeap&) = delete;
  ScratchHeap& operator=(const ScratchHeap&) = delete;

 private:
  Context& cx_;
  const Heap heap_;
  const ScopeSwitch scope_;
  CheckCache cache_;
  const CoercionsSetBack coercions_;
};

// Checks one definition on a heap of its own until the end of the block, as `ScratchHeap` does, but with the cache of
// the class around it: what the cache finds of an older record stays, and what it finds of a record of this heap, or
// of coercion paths, which the unions of a local class may change, does not.
class DefinitionHeap {
 public:
  explicit DefinitionHeap(Context& cx)
      : heap_(first_block_size),
        scope_(cx, cx.scope),
        offers_(cx.cache.offers, heap_),
        paths_(cx.cache.keeps_paths, false),
        groups_(cx.cache.upward_groups),
        index_(cx.cache.last_index, {}),
        opened_(cx.cache.last_opened_objects, {}),
        coercions_(cx) {}

 private:
  static constexpr std::size_t first_block_size = std::size_t{16} << 10;

  const Heap heap_;
  const ScopeSwitch scope_;
  const OfferIndex::Scratch offers_;
  const Override<bool> paths_;
  const SetAside<std::unordered_map<TypeId, PathGroups>> groups_;
  const Override<CheckedIndex> index_;
  const Override<OpenedAt> opened_;
  const CoercionsSetBack coercions_;
};

}  // namespace vek
