/*
 * Carries out one run, from arguments to exit status. The command line is read first, and the job
 * then runs on a large stack whose actual size limits the parser's depth. The job parses the
 * source and does one thing: pretty print, graph, dependency tree or check. Failures travel as
 * exceptions to `run`, which prints them and turns them into a status.
 */
#include "driver/run.h"

#include <algorithm>
#include <fstream>
#include <new>

#include "driver/check_modules.h"
#include "driver/command_line.h"
#include "driver/module_order.h"
#include "grammar/parse.h"
#include "pp/pretty_print.h"
#include "print/dependencies.h"
#include "support/diagnostics.h"
#include "support/failure.h"
#include "support/heap.h"
#include "support/large_stack.h"

namespace vek {
namespace {

// On a stack that is smaller than was asked for, the parser must accept less.
ParseSettings parse_settings(const Options& options, std::size_t stack_size) {
  constexpr std::size_t stack_per_level = 8192;
  ParseSettings settings{.time_enabled = options.time_enabled};
  // A stack of 8 MiB allows at most 1024 levels; a lower default in the settings stays.
  settings.max_term_depth = std::min(settings.max_term_depth, static_cast<int>(stack_size / stack_per_level));
  return settings;
}

void check_module_name(Diagnostics& diagnostics, LibModule top, const ModuleFile& file) {
  // Keys are compared rather than the names as written. A mismatch is reported as an error, but
  // the job goes on.
  if (module_key(module_name(top)) == module_key(file.module)) return;
  diagnostics.error(top.match([](const auto& module) { return module.pos; }))
      << "Module name " << module_name(top) << " does not match file name " << file.module << ".vek";
}

void write_graph_file(Diagnostics& diagnostics, const Specification& specification) {
  if (specification.library.empty()) fatal_error("There is only one module: no graph to draw");
  // Done before the file is opened, so circular dependencies leave no graph file behind.
  check_dependency_cycles(specification.library);

  const std::string path = std::string(module_name(specification.top).text()) + ".vcg";
  std::ofstream file(path);
  if (!file) fatal_error("cannot open graph file: '" + path + "'");
  write_dependency_graph(file, specification);
  // Closing writes out what is still buffered, so the test after it also catches a failure of that
  // last write, such as on a full disk.
  file.close();
  if (!file) fatal_error("cannot write graph file: '" + path + "'");
  diagnostics.note() << "Graph for displaying with vcg is in file " << path;
}

void run_job(const Options& options, std::size_t stack_size, std::ostream& out, std::ostream& err) {
  // Declared first and so destroyed last, after everything else that this job builds.
  Heap heap;
  PositionTable positions;
  Diagnostics diagnostics(positions, out, err);
  SourceFiles files(open_source_file(options.source_file));
  const Specification specification = parse_source(files, positions, diagnostics, parse_settings(options, stack_size));
  check_module_name(diagnostics, specification.top, *files.main().file);
  if (!options.pretty_print_mode) files.close();  // only the pretty printer reads a text again

  // With several modes given, the first in this chain wins: -p with -g only prints, and writes no
  // graph.
  if (options.pretty_print_mode) {
    pretty_print_modules(out, specification.top, files.main().text, options.line_length);
  } else if (options.graph_mode) {
    write_graph_file(diagnostics, specification);
  } else if (options.dump_mode) {
    print_dependency_tree(out, specification);
  } else {
    Context cx{options, diagnostics};
    check_modules(cx, specification.top, specification.library);
  }

  if (!options.pretty_print_mode && !options.dump_mode) diagnostics.print_summary(options.cc_mode);
  // Without the flush, output that could not be written would still end with status 0.
  if (!out.flush()) fatal_error("cannot write to standard output");
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    const Options options = read_command_line(arguments);
    on_large_stack([&](std::size_t stack_size) { run_job(options, stack_size, out, err); });
    return 0;
  } catch (const FatalError& error) {
    // Fatal errors go to the error stream with their own status; the two failures below go to the
    // normal output with status 1.
    err << error.what() << '\n';
    return error.status();
  } catch (const InternalFailure& failure) {
    out << failure.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    out << "memory allocation failed\n";
    return 1;
  }
}

}  // namespace vek
