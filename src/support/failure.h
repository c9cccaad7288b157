// The ways in which a run ends early. Each is thrown where it is found and caught once, in `run`.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace vek {

// Bad input that the run cannot get past. The message goes to standard error.
class FatalError : public std::runtime_error {
 public:
  FatalError(const std::string& message, int status) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A defect of vekck itself, or the end of memory. The message goes to standard output and the status is 1.
class InternalFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An error in the command line, a file or the module dependencies: status 2.
[[noreturn]] void fatal_error(const std::string& message);

// Marks a case that the callers rule out. No input may reach it.
[[noreturn]] void no_rule_applicable(std::source_location where = std::source_location::current());

// Marks the read of something that an earlier pass should have set. No input may reach it.
[[noreturn]] void undefined_value(std::source_location where = std::source_location::current());

}  // namespace vek
