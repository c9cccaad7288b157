// The expressions that hold declarations, classes or objects.
#include "objects/outside_view.h"
#include "print/render.h"
#include "types/implementation.h"
#include "types/qualifiers.h"
#include "values/passes.h"
#include "values/rules.h"

namespace vek {
namespace {

// An access is local if the thing it names, or for `qualany` its object, was declared in the given
// environment. The remaining kinds fall to the last case and are kept by check_local.
bool is_local_access(ResolvedAccess access, ClassEnv local) {
  using namespace resolved_access;
  return access.match([&](const qualany& all) { return in_class_env(object_expr_id(all.object), local); },
                      [&](const variable& one) { return in_class_env(one.id, local); },
                      [&](const channel& one) { return in_class_env(one.id, local); },
                      [](const auto&) { return false; });
}

// What happens to the variables and channels of a `local` cannot be seen from outside.
Results check_local(Context& cx, List<Decl> decls, ValueExpr body) {
  const EnvLevel level(cx);
  check_class(cx, class_::basic{decls});
  Results results = check_value_expr(cx, body);
  // The filter needs the environment of the `local` as the current node, so it must run while
  // `level` is still open.
  const auto is_visible = [&](ResolvedAccess access) { return !is_local_access(access, cx.scope.node); };
  // Each alternative result is filtered in every mode: a body that writes a local v and an outer w
  // keeps only the write to w.
  for (Result& result : results)
    for (AccessMode mode : access_modes) result.effects[mode] = filter_list(result.effects[mode], is_visible);
  return results;
}

// Wraps a class expression in a nameable object, so that two classes can be compared by the same
// check as two declared objects.
ObjectOperand check_anonymous_object(Context& cx, Pos pos, std::string_view name, Class class_expr) {
  const EnvLevel level(cx);
  check_class(cx, class_expr);
  const ObjectId object = new_object_id(pos, intern_text(name));
  // The node must be recorded before the function returns, since `level` ends there.
  object->outer_env = cx.scope.node;
  instantiate_env_for_object(object);
  return {object, std::nullopt};
}

// An empty answer means that the message has been given; `role` serves only its wording.
std::optional<ObjectOperand> check_object_operand(Context& cx, std::string_view role, ObjectExpr expr) {
  if (const FoundObject object = resolve_object_expr(cx, expr))
    return ObjectOperand{object.id, object_param_type(cx, expr, object)};
  cx.error(object_expr_pos(expr)) << role << " object " << expr << " hidden, renamed, or not defined";
  return std::nullopt;
}

}  // namespace

Results check_form(Context& cx, const value_expr::local_expr& local) {
  return check_local(cx, local.decls, local.body);
}

Results check_form(Context& cx, const value_expr::env_local& local) { return check_local(cx, local.decls, local.body); }

Results check_form(Context& cx, const value_expr::class_scope_expr& scope) {
  // Built before class_level opens, because that changes the current node from which the objects
  // are taken.
  const ClassEnv empty = empty_basic_env(with_objects_of(cx.scope.node));
  const EnvLevel class_level(cx, empty);
  check_class(cx, scope.class_expr);
  const EnvLevel body_level(cx, empty);
  return check_value_expr(cx, scope.body);
}

Results check_form(Context& cx, const value_expr::implementation_relation& relation) {
  // Each class is checked in a level that closes before the next one opens, so neither sees the
  // other's names.
  const ObjectOperand implementing = check_anonymous_object(cx, relation.pos, "_", relation.implementing);
  const ObjectOperand implemented = check_anonymous_object(cx, relation.pos, "__", relation.implemented);
  check_object_implements(cx, relation.pos, implementing, implemented);
  return {plain_result(type_expr::bool_{})};
}

Results check_form(Context& cx, const value_expr::implementation_expr& relation) {
  // If the first operand is not found, the second is not looked up. The expression still has type
  // Bool, so the check of what surrounds it can go on.
  if (const auto implementing = check_object_operand(cx, "Implementing", relation.implementing))
    if (const auto implemented = check_object_operand(cx, "Implemented", relation.implemented))
      check_object_implements(cx, relation.pos, *implementing, *implemented);
  return {plain_result(type_expr::bool_{})};
}

}  // namespace vek
