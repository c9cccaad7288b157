// The whole term model.
#pragma once

#include "ast/class_env.h"  // IWYU pragma: export
#include "ast/entries.h"    // IWYU pragma: export
#include "ast/modules.h"    // IWYU pragma: export
#include "ast/names.h"      // IWYU pragma: export
#include "ast/types.h"      // IWYU pragma: export
#include "ast/values.h"     // IWYU pragma: export
