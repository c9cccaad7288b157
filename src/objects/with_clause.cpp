/*
 * Checks the objects of a with clause and returns the list to go on with. Duplicates are dropped
 * first, comparing the names as written; each object left is then checked by itself, down through
 * its qualifiers. An error is reported but does not stop the work, so the caller gets a list
 * either way.
 */
#include "objects/with_clause.h"

#include <algorithm>
#include <string_view>

#include "print/render.h"

namespace vek {

using namespace object_expr;

namespace {

// Only names can be the same: O[1] and O[1] are not.
bool same_object_name(ObjectExpr a, ObjectExpr b) {
  if (!a.is<obj_name>() || !b.is<obj_name>()) return false;
  const Name x = a.get<obj_name>().name;
  const Name y = b.get<obj_name>().name;
  const OptQualification p = name_qualifier(x);
  const OptQualification q = name_qualifier(y);
  // Qualifiers must agree all the way out: A.O is the same as A.O, but not as B.O or O.
  return name_id(x) == name_id(y) && (p && q ? same_object_name(*p, *q) : !p && !q);
}

List<ObjectExpr> drop_duplicate_with_objects(Context& cx, const class_::with& clause) {
  ListBuilder<ObjectExpr> kept;
  for (List<ObjectExpr> rest = clause.objects; !rest.empty(); rest = rest.tail()) {
    const ObjectExpr object = rest.front();
    // Looking only at later objects keeps the last of each name: `O, P, O` gives one error and
    // leaves P, O.
    if (std::ranges::any_of(rest.tail(), [&](ObjectExpr later) { return same_object_name(object, later); }))
      cx.error(clause.pos) << "Duplicated with object " << object << ": ignored";
    else
      kept.push_back(object);
  }
  return kept.finish();
}

ObjectExpr check_with_object(Context& cx, ObjectExpr object) {
  if (const std::optional<ObjectExpr> inner = wrapped_object(object)) {
    const std::string_view form = object.is<obj_appl>() ? "Element" : object.is<obj_array>() ? "Array" : "Fitting";
    cx.error(object_expr_pos(*inner)) << form << " objects not allowed in with clauses";
    return *inner;
  }
  // Every other form has returned above, so `get` finds a name here.
  const auto* qualified = object.get<obj_name>().name.as<name::qual_name>();
  if (!qualified) return object;
  // A qualifier is an object expression too: in A[1].O the element A[1] is reported, and the name
  // is rebuilt as A.O at its old position.
  return obj_name{name::qual_name{qualified->pos, check_with_object(cx, qualified->object), qualified->id}};
}

}  // namespace

List<ObjectExpr> check_with_objects(Context& cx, const class_::with& clause) {
  return map_list(drop_duplicate_with_objects(cx, clause),
                  [&](ObjectExpr object) { return check_with_object(cx, object); });
}

}  // namespace vek
