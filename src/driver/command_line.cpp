/*
 * Reads the arguments from left to right into one Options value. An option with a value takes the
 * next argument as well, any other argument with a dash sets a flag, and the rest is the source
 * file. The first problem ends the run through `fatal_error`.
 */
#include "driver/command_line.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "support/failure.h"

namespace vek {
namespace {

// The number at the start of the text counts: "40x" is 40, and "x" is 0.
int read_line_length(const std::string& text) {
  // On overflow strtol yields LONG_MAX, which passes the minimum and is then cut to INT_MAX, so
  // the cast cannot wrap.
  const long length = std::strtol(text.c_str(), nullptr, 10);
  if (length < 30) fatal_error("pretty print line length set to " + text + ": must be at least 30");
  return static_cast<int>(std::min<long>(length, INT_MAX));
}

// Some options are known by their start, so -dump is -d.
void set_flag(Options& options, const std::string& argument) {
  // Compared whole, so -cc reaches the next branch and -cx is invalid.
  if (argument == "-c")
    options.cc_mode = CcMode::top_module;
  else if (argument.starts_with("-cc"))
    options.cc_mode = CcMode::all_modules;
  else if (argument.starts_with("-d"))
    options.dump_mode = true;
  else if (argument.starts_with("-g"))
    options.graph_mode = true;
  else if (argument == "-p")
    options.pretty_print_mode = true;
  else if (argument == "-t")
    options.time_enabled = true;
  else
    fatal_error("invalid argument: '" + argument + "'");
}

}  // namespace

Options read_command_line(std::span<const std::string> arguments) {
  Options options;
  bool has_file = false;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (argument->starts_with("-pl")) {
      // The step onto the value comes before the test, since -pl may be the last argument.
      if (++argument == arguments.end()) fatal_error("-pl must be followed by a line length");
      options.line_length = read_line_length(*argument);
      options.pretty_print_mode = true;
    } else if (argument->starts_with('-')) {
      set_flag(options, *argument);
    } else {
      // `exchange` returns the old flag: false for the first file, true for a second.
      if (std::exchange(has_file, true)) fatal_error("only one VEK file name is allowed");
      options.source_file = *argument;
    }
  }
  if (!has_file) fatal_error("you must supply an VEK file name");
  return options;
}

}  // namespace vek
