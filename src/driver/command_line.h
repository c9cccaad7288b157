// The command line: vekck [-c | -cc] [-p | -pl n] [-d] [-g] [-t] file
#pragma once

#include <span>
#include <string>

#include "support/options.h"

namespace vek {

// Options and the file come in any order. The first wrong argument is fatal.
Options read_command_line(std::span<const std::string> arguments);

}  // namespace vek
