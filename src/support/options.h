// What the command line asks for.
#pragma once

#include <string>

namespace vek {

enum class CcMode { none, top_module, all_modules };

struct Options {
  std::string source_file;
  CcMode cc_mode = CcMode::none;   // -c, -cc
  bool time_enabled = false;       // -t
  bool pretty_print_mode = false;  // -p, -pl
  bool graph_mode = false;         // -g
  bool dump_mode = false;          // -d
  int line_length = 60;            // -pl

  bool cc_enabled() const { return cc_mode != CcMode::none; }
  bool cc_full() const { return cc_mode == CcMode::all_modules; }
};

}  // namespace vek
