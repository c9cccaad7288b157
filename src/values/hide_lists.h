// The items of `hide` and `use`, which can be judged only when the class has its values.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "env/context.h"

namespace vek {

enum class Clause : std::uint8_t { hide, rename };

// Each check goes through all hidings, or all renamings, of the current part: those of other clauses too. It drops the
// ones that can have no effect, and reports them and the items that the class does not define at `pos`.
//
// In `hide a in hide b in ... class ... end` every clause is checked on the same part. Once a list is clean for a kind
// of clause, checking it again drops nothing, so what was found is kept for the clauses around it while the part stays
// as the last check left it: each clause costs what it reports.
class HideListChecks {
 public:
  void check_hide_list(Context& cx, Pos pos);
  void check_rename_list(Context& cx, Pos pos);

 private:
  void check(Context& cx, Pos pos, Clause clause);

  std::optional<ClassEnv> node_;
  std::array<std::optional<std::vector<IdOrOp>>, 2> undefined_{};
};

}  // namespace vek
