/*
 * Searches an expression for given names while keeping track of scopes. The walk carries the names
 * still sought; on entering the scope of a binder it goes on with a copy that lacks the names
 * bound there, so an inner use of them no longer counts. All copies share one flag, which the
 * first hit sets and which cuts short the rest of the walk. The helpers ahead of the walker
 * collect what each kind of binder binds.
 */
#include "cc/free_names.h"

#include <algorithm>

#include "ast/generic.h"

namespace vek {

using namespace value_expr;

namespace {

void add_bound(Binding binding, std::vector<IdOrOp>& names) {
  for_each_bound_name(binding, [&](const binding::single& name) { names.push_back(name.id); });
}

void add_bound(Typing typing, std::vector<IdOrOp>& names) {
  typing.match([&](const typing::single& single) { add_bound(single.binding, names); },
               [&](const typing::multiple& multiple) {
                 for (Binding each : multiple.bindings) add_bound(each, names);
               });
}

// The names that a pattern binds; a name matched by value binds nothing.
struct PatternNames {
  std::vector<IdOrOp>& names;

  // An identifier can sit deep inside other patterns, so every other kind of pattern is searched
  // through its children.
  void operator()(Pattern pattern) const {
    if (const auto* id = pattern.as<pattern::id_pattern>())
      names.push_back(id->id);
    else
      fold_children(pattern, *this);
  }
};

void add_bound(Pattern pattern, std::vector<IdOrOp>& names) { PatternNames{names}(pattern); }

void add_bound(LetBinding left, std::vector<IdOrOp>& names) {
  left.match([&](const let_binding::binding& binding) { add_bound(binding.binding, names); },
             [&](const let_binding::pattern& pattern) { add_bound(pattern.pattern, names); });
}

// The list is flat and may hold a name twice, which does no harm where it is only searched.
template <class Binder>
std::vector<IdOrOp> names_bound_by(const List<Binder>& binders) {
  std::vector<IdOrOp> names;
  for (const Binder& binder : binders) add_bound(binder, names);
  return names;
}

template <class Binder>
std::vector<IdOrOp> names_bound_by(const Binder& binder) {
  std::vector<IdOrOp> names;
  add_bound(binder, names);
  return names;
}

std::vector<IdOrOp> names_bound_by(const LambdaParameter& parameter) {
  return parameter.match([](const lambda_parameter::l_typing& typings) { return names_bound_by(typings.typings); },
                         [](const lambda_parameter::s_typing& typing) { return names_bound_by(typing.typing); });
}

class FreeNames {
 public:
  // The flag belongs to the caller and must outlive the walker and its copies.
  FreeNames(std::vector<IdOrOp> names, bool& found) : names_(std::move(names)), found_(found) {}

  // Resolved entries are compared by name alone, so an entry counts whichever declaration it comes
  // from.
  void operator()(ValueId id) const { note(id->name); }
  void operator()(VariableId id) const { note(id->name); }
  void operator()(Name name) const { note(name_id(name)); }

  // Each construct that binds names has a case of its own, which decides what lies inside its
  // scope. In a `case`, a pattern hides its names in its own branch only; in a postcondition, the
  // result naming hides them in the condition but not in the value or the precondition. The rest
  // bind nothing here and pass the same names on to their children.
  void operator()(ValueExpr expr) const {
    if (found_) return;
    expr.match([&](const quantified& q) { bound(q.typings, names_bound_by(q.typings), q.restriction); },
               [&](const comp_set& set) { limited(set.limitation, set.element); },
               [&](const comp_map& map) { limited(map.limitation, map.pair); },
               [&](const comprehended& expr) { limited(expr.limitation, expr.value); },
               [&](const comp_list& list) { limited(list.limitation, list.element); },
               [&](const for_expr& loop) { limited(loop.limitation, loop.body); },
               [&](const function& lambda) { bound(lambda.parameter, names_bound_by(lambda.parameter), lambda.body); },
               [&](const let_expr& let) { let_defs(let.defs, let.body); },
               [&](const case_expr& cases) {
                 walk(cases.selector);
                 for (const CaseBranch& branch : cases.branches)
                   bound(branch.pattern, names_bound_by(branch.pattern), branch.value);
               },
               [&](const post& expr) {
                 walk(expr.value);
                 walk(expr.pre);
                 const auto& naming = expr.post.naming;
                 bound(naming, naming ? names_bound_by(naming->binding) : std::vector<IdOrOp>{}, expr.post.condition);
               },
               [&](const auto&) { fold_children(expr, *this); });
  }

 private:
  void note(IdOrOp name) const { found_ = found_ || std::ranges::find(names_, name) != names_.end(); }

  template <class T>
  void walk(const T& part) const {
    fold(part, *this);
  }

  // Leaves this walker as it is, so parts outside the scope can still be walked with the full
  // list: {x, y} without {x} gives a new walker for {y}.
  FreeNames without(const std::vector<IdOrOp>& bound) const {
    std::vector<IdOrOp> rest;
    std::ranges::copy_if(names_, std::back_inserter(rest),
                         [&](IdOrOp name) { return std::ranges::find(bound, name) == bound.end(); });
    return {std::move(rest), found_};
  }

  // What binds the names, then where they are bound.
  template <class Binder, class Inside>
  void bound(const Binder& binder, const std::vector<IdOrOp>& names, const Inside& inside) const {
    // The binder itself is walked with the outer names, since a type in it may mention one of
    // them.
    walk(binder);
    without(names).walk(inside);
  }

  // {e | x : T :- p}: p and e see x, T does not.
  template <class Inside>
  void limited(const SetLimitation& limitation, const Inside& inside) const {
    walk(limitation.typings);
    const FreeNames within = without(names_bound_by(limitation.typings));
    within.walk(limitation.restriction);
    within.walk(inside);
  }

  // <.e | x in l :- p.>: p and e see x, l does not.
  template <class Inside>
  void limited(const ListLimitation& limitation, const Inside& inside) const {
    walk(limitation.list);
    const FreeNames within = without(names_bound_by(limitation.binding));
    within.walk(limitation.restriction);
    within.walk(inside);
  }

  // Each definition sees those before it.
  void let_defs(List<LetDef> defs, ValueExpr body) const {
    // Recursion over the remaining definitions lets the hidden names pile up. Seeking x in `let y
    // = x, x = 1 in x end` finds the first x, as nothing hides it yet; in `let x = 1, y = x in y
    // end` it finds none.
    if (defs.empty()) return walk(body);
    defs.front().match(
        [&](const let_def::explicit_& def) {
          // The value is walked before its own names are hidden, so `let x = x + 1 in x end` does
          // mention x.
          walk(def.value);
          without(names_bound_by(def.left)).let_defs(defs.tail(), body);
        },
        [&](const let_def::implicit& def) {
          walk(def.typing);
          // Unlike an explicit definition's value, the restriction sees the names being defined.
          const FreeNames within = without(names_bound_by(def.typing));
          within.walk(def.restriction);
          within.let_defs(defs.tail(), body);
        });
  }

  // The names not hidden at this point of the walk.
  std::vector<IdOrOp> names_;
  bool& found_;
};

}  // namespace

std::vector<IdOrOp> bound_names(Binding binding) { return names_bound_by(binding); }

// With no names to seek the result is false.
bool mentions_free_name(ValueExpr expr, const std::vector<IdOrOp>& names) {
  bool found = false;
  FreeNames(names, found)(expr);
  return found;
}

}  // namespace vek
