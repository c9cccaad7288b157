#include "env/scope_search.h"

namespace vek {

// An instantiation none of whose parameters could be paired stays open, so that its class finds what it can.
const class_env::instantiation_env* closing_instantiation(ClassEnv node) {
  const auto* wrapper = node.as<class_env::instantiation_env>();
  if (!wrapper || wrapper->no_parms || !wrapper->fits.empty()) return wrapper;
  return closing_instantiation(wrapper->inner);
}

}  // namespace vek
