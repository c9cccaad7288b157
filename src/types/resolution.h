// From written types to checked ones: names become entries, and access descriptions become effects.
#pragma once

#include "env/context.h"

namespace vek {

// A name that is not visible is reported and becomes `any`. Restrictions stay as written. A checked type comes back as
// it is, except that its qualifiers are resolved.
TypeExpr resolve_type_expr(Context& cx, TypeExpr type);

// The same inside a type definition. There an unknown name is entered into the class, so that it is reported only once,
// and qualifiers stay as written.
TypeExpr resolve_type_def_expr(Context& cx, TypeExpr type);

// An access that is not visible is reported and left out.
Effects resolve_access_descs(Context& cx, List<AccessDesc> descs);

}  // namespace vek
