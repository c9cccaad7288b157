// What the entries of a class become once the class is that of an object.
#pragma once

#include "ast/ast.h"

namespace vek {

// Puts the object in front of the enclosing objects of every entry of its `outer_env`, and turns each access `any` in
// their types into an access to anything of the object. Call it exactly once, when the class has been checked.
void instantiate_env_for_object(ObjectId object);

// The same for all objects embedded in a class that is not checked again, as that of an instantiated scheme.
void instantiate_embedded_objects(ClassEnv env);

}  // namespace vek
