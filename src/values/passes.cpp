/*
 * Runs the four passes in their fixed order, as the names pass fills in entries that the objects
 * pass made.
 */
#include "values/passes.h"

#include "objects/objects_pass.h"
#include "types/types_pass.h"

namespace vek {

void check_class(Context& cx, Class class_expr) {
  define_class_objects(cx, class_expr);
  check_class_types(cx, class_expr);
  define_class_values(cx, class_expr);
  check_class_values(cx, class_expr);
}

}  // namespace vek
