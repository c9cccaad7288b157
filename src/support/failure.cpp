/*
 * Throws the exceptions that end a run, naming for internal failures the source folder and line of
 * the caller.
 */
#include "support/failure.h"

#include <string_view>

namespace vek {
namespace {

// The folder of a source file: "types" for ".../src/types/relation.cpp".
std::string module_of(std::string_view path) {
  // Without any slash both searches find nothing, and `npos + 1` wraps to 0, so the whole path is
  // returned.
  const std::string_view folder = path.substr(0, path.rfind('/'));
  return std::string(folder.substr(folder.rfind('/') + 1));
}

[[noreturn]] void rule_failure(const std::string& what, std::source_location where) {
  throw InternalFailure(what + " in \"" + module_of(where.file_name()) + "\", line " + std::to_string(where.line()));
}

}  // namespace

void fatal_error(const std::string& message) { throw FatalError(message, 2); }

void no_rule_applicable(std::source_location where) { rule_failure("No rule applicable", where); }

void undefined_value(std::source_location where) { rule_failure("Undefined value", where); }

}  // namespace vek
