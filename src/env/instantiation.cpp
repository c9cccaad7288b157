/*
 * Keeps a chain of wrappers around the current part and pairs a scheme's formal parameters with
 * actual objects. `begin_instantiation` must come first, since the later steps find the wrapper of
 * a use by the position of its scheme name. A change copies the wrappers from the outermost down
 * to the one changed.
 */
#include "env/instantiation.h"

#include <optional>

#include "env/adapts.h"
#include "env/object_lookup.h"
#include "env/scope_search.h"
#include "print/render.h"

namespace vek {

using class_env::instantiation_env;

namespace {

// The chain must hold a wrapper for `use`: the loop has no other end.
const instantiation_env& wrapper_of(ClassEnv env, const class_::instantiation& use) {
  const Pos pos = name_pos(use.scheme);
  const auto* wrapper = &env.get<instantiation_env>();
  while (wrapper->pos != pos) wrapper = &wrapper->inner.get<instantiation_env>();
  return *wrapper;
}

ClassEnv replace_wrapper(ClassEnv env, const instantiation_env& replacement) {
  instantiation_env wrapper = env.get<instantiation_env>();
  if (wrapper.pos == replacement.pos) return replacement;
  // The wrappers passed on the way keep their `innermost`, so the replacement must wrap the same
  // innermost node.
  wrapper.inner = replace_wrapper(wrapper.inner, replacement);
  return wrapper;
}

// The wrappers of `env` down to the one whose parameters a search from inside finds, around `node`. In a chain
// `scheme P2(X : ELEM) = P1(X)`, `scheme P3(X : ELEM) = P2(X)` ... that is one wrapper, not one for every scheme.
ClassEnv closing_wrappers(ClassEnv env, ClassEnv node) {
  const auto* wrapper = env.as<instantiation_env>();
  if (!wrapper) return node;
  instantiation_env copy = *wrapper;
  copy.inner = wrapper == closing_instantiation(env) ? node : closing_wrappers(wrapper->inner, node);
  // The copied `innermost` would still be that of the old chain, inside the class that `node`
  // takes the place of.
  copy.innermost = node;
  return copy;
}

std::optional<ParamFit> fit_actual_param(Context& cx, ObjectId formal, ObjectExpr actual) {
  const auto* fitting = actual.as<object_expr::obj_fit>();
  const ObjectExpr object = fitting ? fitting->object : actual;
  const Adapts renamings = fitting ? check_rename_disambiguation(cx.diagnostics, fitting->renamings) : Adapts{};
  cx.names_met.adapts(renamings);

  const FoundObject found = resolve_object_expr(cx, object);
  if (!found) {
    cx.error(object_expr_pos(actual)) << "Actual parameter " << actual << " hidden, renamed, or not defined";
    return std::nullopt;
  }
  // If the actual is itself a formal, as X in S1(X) inside S2(A), `found.id` is already A, and the
  // renamings of its fit are joined with those written here.
  return ParamFit{formal, found.id, object, found.fit ? concat(found.fit->renamings, renamings) : renamings, found.fit};
}

ParamFits fit_actual_params(Context& cx, const class_::instantiation& use, List<ObjectId> formals) {
  ParamFits fits;
  List<ObjectExpr> actuals = use.actuals;
  if (formals.empty() && actuals.empty()) return fits;
  const ScopeSwitch around(cx, scope_around(cx, use));
  // Prepending reverses the order: S(A, B) for the formals X, Y gives Y with B, then X with A. An
  // actual that is not found leaves no fit, but the pairing moves on.
  for (; !formals.empty() && !actuals.empty(); formals = formals.tail(), actuals = actuals.tail())
    if (const auto fit = fit_actual_param(cx, formals.front(), actuals.front())) fits = fits.prepended(*fit);

  // The loop empties at least one list, so at most one of these two errors is reported.
  if (!formals.empty()) cx.error(name_pos(use.scheme)) << "More formal parameters than actual";
  if (!actuals.empty()) cx.error(name_pos(use.scheme)) << "More actual parameters than formal";
  return fits;
}

bool has_no_parms(const class_::instantiation& use, SchemeId scheme) {
  return scheme->formal_params.empty() && use.actuals.empty();
}

}  // namespace

void begin_instantiation(Context& cx, const class_::instantiation& use, SchemeId scheme) {
  const ClassEnv node = cx.scope.node;
  const WithClauses around = with_objects_of(node);
  // The with-objects move from the part to the wrapper: the scheme's class starts without them,
  // and `scope_around` gives them back to the actual parameters.
  const ClassEnv inner = around.empty() ? node : replace_with_objects(node, {});
  cx.scope.node = instantiation_env{.inner = inner,
                                    .innermost = unwrapped(inner),
                                    .with_objects = around,
                                    .pos = name_pos(use.scheme),
                                    .no_parms = has_no_parms(use, scheme)};
}

std::vector<ClassEnv> take_wrappers_around(ClassEnv& part, const class_::instantiation& use) {
  std::vector<ClassEnv> around;
  // With the wrapper of S1 around that of S2, the use of S2 gets S1's in the result and `part` is
  // left at S2's. Putting them back starts from the last.
  for (; !is_wrapper_of(part, use); part = part.get<instantiation_env>().inner) around.push_back(part);
  return around;
}

// A wrapper that gains no parameters goes back as it was while nothing inside it changed: `scheme E2 = E1`.
ClassEnv put_back(ClassEnv wrapper, ClassEnv part) {
  instantiation_env copy = wrapper.get<instantiation_env>();
  if (copy.inner.same_node(part)) return wrapper;
  copy.inner = part;
  copy.innermost = unwrapped(part);
  return copy;
}

ClassEnv inside_wrapper(ClassEnv wrapper) { return wrapper.get<instantiation_env>().inner; }

bool is_wrapper_of(ClassEnv wrapper, const class_::instantiation& use) {
  const auto* found = wrapper.as<instantiation_env>();
  return found && found->pos == name_pos(use.scheme);
}

// In `scheme E2 = E1`, `scheme E3 = E2` ... a wrapper that gains no fits stays as it is: a new one would copy every
// wrapper around it.
void match_params(Context& cx, const class_::instantiation& use, SchemeId scheme) {
  const ParamFits fits = fit_actual_params(cx, use, scheme->formal_params);
  if (fits.empty()) return;
  instantiation_env wrapper = wrapper_of(cx.scope.node, use);
  wrapper.fits = fits;
  cx.scope.node = replace_wrapper(cx.scope.node, wrapper);
}

ParamFits param_fits(const Context& cx, const class_::instantiation& use) {
  return wrapper_of(cx.scope.node, use).fits;
}

Scope scope_around(const Context& cx, const class_::instantiation& use) {
  const instantiation_env& wrapper = wrapper_of(cx.scope.node, use);
  Scope around = cx.scope;
  // Starting at `wrapper.inner` drops the wrapper of `use` and those around it, so the X in S1(X)
  // is looked up among the fits of S2, not those of S1.
  around.node = closing_wrappers(wrapper.inner, empty_basic_env(wrapper.with_objects));
  return around;
}

}  // namespace vek
