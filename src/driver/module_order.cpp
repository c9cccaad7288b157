/*
 * Orders modules by counting. Each module has a count of context items not yet visited, and each
 * key has a list of the modules waiting for it. Visiting a module lowers the counts of its
 * waiters, which may become ready within the same pass.
 */
#include "driver/module_order.h"

#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grammar/source_files.h"
#include "support/failure.h"

namespace vek {
namespace {

// What each module, known by its number, still waits for.
class Contexts {
 public:
  explicit Contexts(const std::vector<LibModule>& modules) : awaited_(modules.size()) {
    for (std::size_t number = 0; number < modules.size(); ++number) {
      for (const ContextItem item : module_context(modules[number])) {
        // An item named twice is entered twice here and counted twice, so the two removals
        // balance.
        waiters_[module_key(item->module)].push_back(number);
        ++awaited_[number];
      }
    }
  }

  bool is_ready(std::size_t number) const { return awaited_[number] == 0; }

  void remove_from_contexts(Ident name) {
    // Emptying the list means that a second module with the same key lowers no count again, which
    // would wrap below zero.
    for (const std::size_t waiter : std::exchange(waiters_[module_key(name)], {})) --awaited_[waiter];
  }

 private:
  std::vector<std::size_t> awaited_;                             // the number of context items left
  std::unordered_map<Ident, std::vector<std::size_t>> waiters_;  // one for each context item of this key
};

}  // namespace

void for_each_in_dependency_order(List<LibModule> library, FunctionRef<void(LibModule)> visit) {
  const std::vector<LibModule> modules(library.begin(), library.end());
  Contexts contexts(modules);
  std::vector<std::size_t> pass(modules.size());
  std::iota(pass.begin(), pass.end(), 0);
  while (!pass.empty()) {
    std::vector<std::size_t> put_off;
    for (const std::size_t number : pass) {
      if (contexts.is_ready(number)) {
        visit(modules[number]);
        contexts.remove_from_contexts(module_name(modules[number]));
      } else {
        put_off.push_back(number);
      }
    }
    if (put_off.size() == pass.size())
      fatal_error("Dependencies for module " + std::string(module_name(modules[pass.back()]).text()) + " are circular");
    // If A needs B, B needs C and the order is A, B, C, the first pass visits only C; the reversed
    // second pass then visits B and A.
    pass.assign(put_off.rbegin(), put_off.rend());
  }
}

void check_dependency_cycles(List<LibModule> library) {
  for_each_in_dependency_order(library, [](LibModule) {});
}

}  // namespace vek
