// One whole run of vekck.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vek {

// Does what the arguments (those after the program's name) ask for, and returns the exit status: 0 if the job was
// completed, with or without errors in the modules; 1 after a syntax error or an internal failure; 2 after an error in
// the command line, a file or the module dependencies. It can be called any number of times, one call at a time.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace vek
