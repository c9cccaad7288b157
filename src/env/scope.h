// The place in the specification where a pass stands.
#pragma once

#include "ast/ast.h"
#include "env/class_envs.h"

namespace vek {

// One step down an `extend`.
struct PathStep {
  ClassEnv parent;    // the `extend_env`, with its wrappers; the part that the step leads to may be out of date
  bool in_extension;  // the step leads to the second part, which sees the first
};

// The names that a quantifier, a let, a pattern or a parameter list binds: innermost scope first, newest name first.
using LocalScopes = List<List<ValueId>>;

// One level for each open class: a module's, an object's, a `local` expression's. A Scope is a value: a copy of it
// keeps seeing what was visible when it was made.
struct Scope {
  ClassEnv node = empty_basic_env();  // the current class environment: the part of the class that the pass is in
  List<PathStep> path{};              // from there up to the whole class
  LocalScopes locals{};
  const Scope* outer = nullptr;

  // The current part, which must be a `class ... end`.
  const class_env::basic_env& basic() const { return unwrapped(node).get<class_env::basic_env>(); }

  // Adds the entry to the current part.
  template <class Id>
  void declare(Id entry) {
    class_env::basic_env longer = basic();
    longer.declared = longer.declared.with(entry);
    node = with_same_wrappers(node, longer);
  }

  // Adds the value to the innermost local scope, or to the current part if none is open.
  void declare_value(ValueId value);

  // Makes the current part the first half of an `extend` whose second half is still empty.
  void begin_extend();

  // Through an `extend_env`: into its first half, over to its second, and back to the whole.
  void path_down_left();
  void path_left_to_right();
  void path_up();

  // Whether any level declares this very entry, in any of its parts or embedded objects.
  template <class Id>
  bool holds(Id entry) const {
    for (const Scope* level = this; level; level = level->outer) {
      if (in_class_env(entry, level->node)) return true;
      for (const PathStep& step : level->path)
        if (in_class_env(entry, other_half(step))) return true;
    }
    return false;
  }

  // The half of the `extend` that the step does not lead to.
  static ClassEnv other_half(const PathStep& step);
};

}  // namespace vek
