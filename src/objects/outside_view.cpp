#include "objects/outside_view.h"

#include "env/class_envs.h"

namespace vek {
namespace {

void enclose_entries(ObjectId object, ClassEnv env);

template <class Id>
void enclose(ObjectId object, const Declarations<Id>& entries) {
  for (Id entry : entries.oldest_first()) {
    entry->enclosing_objects = entry->enclosing_objects.prepended(object);
    if constexpr (requires { entry->type; }) entry->type = instantiate_type_for_object(object, entry->type);
    if constexpr (requires { entry->outer_env; }) enclose_entries(object, entry->outer_env);
  }
}

void enclose_entries(ObjectId object, ClassEnv env) {
  for_each_basic_env(env, [&](const class_env::basic_env& part) {
    enclose(object, part.types);
    enclose(object, part.values);
    enclose(object, part.variables);
    enclose(object, part.channels);
    enclose(object, part.objects);
  });
}

}  // namespace

void instantiate_env_for_object(ObjectId object) { enclose_entries(object, object->outer_env); }

void instantiate_embedded_objects(ClassEnv env) {
  for (ObjectId object : class_entries<ObjectId>(env)) {
    instantiate_embedded_objects(object->outer_env);
    instantiate_env_for_object(object);
  }
}

}  // namespace vek
