// The items of `hide` and `use`, which can be judged only when the class has its values.
#pragma once

#include "env/context.h"

namespace vek {

// Each goes through all hidings, or all renamings, of the current part: those of other clauses too. It drops the ones
// that can have no effect, and reports them and the items that the class does not define at `pos`.
void check_hide_list(Context& cx, Pos pos);
void check_rename_list(Context& cx, Pos pos);

}  // namespace vek
