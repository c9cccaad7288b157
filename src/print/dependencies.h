// The dependencies between modules, as a tree (-d) and as a graph (-g).
#pragma once

#include <ostream>

#include "grammar/parse.h"

namespace vek {

// The top module, and under each module those that its context names, a tab deeper. A module that repeats on its own
// path gets its line and no subtree.
void print_dependency_tree(std::ostream& out, const Specification& specification);

// The graph in the vcg format, without the edges that a longer path implies.
void write_dependency_graph(std::ostream& out, const Specification& specification);

}  // namespace vek
