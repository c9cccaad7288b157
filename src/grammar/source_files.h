// The source files of a run: the main file, then every module that a context names, once, in order of first mention.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ast/modules.h"

namespace vek {

// Module names are compared without regard to case: two name the same module if their keys are equal.
Ident module_key(Ident name);

// "lib/B"
std::string module_file_path_text(const ModuleFile& file);

// Drops each folder that is followed by "/../", if its name begins with a letter or a digit.
std::string normalise_path(std::string_view path);

// The text is not on the term heap, since no term refers to it: it ends with the file, once the scanner is done.
struct SourceFile {
  ContextItem file;
  std::string text;  // without carriage returns, and up to the first Ctrl-Z
};

// The file that the command line names, with or without its extension. Fatal if it cannot be read.
SourceFile open_source_file(const std::string& argument);

class SourceFiles {
 public:
  explicit SourceFiles(SourceFile main);

  const SourceFile& main() const { return main_; }

  // The file that a context item means. A relative path starts from the folder of the file being read; in the main
  // file it starts from the working directory.
  ContextItem module_file_from_path(std::string_view path) const;

  // Has the file read, unless its module is listed already, from whatever folder.
  void add_module_file(ContextItem file);

  // The next listed file, which stays valid until the next call; null when none is left. Fatal if it cannot be read.
  const SourceFile* open_next_module_file();

  // Ends the texts of the files read, which only the scanner and the pretty printer read.
  void close();

 private:
  SourceFile main_;
  std::optional<SourceFile> library_file_;  // the one being read, once the main file is done
  std::vector<ContextItem> listed_;
  std::size_t next_ = 0;
  std::unordered_set<Ident> keys_;
};

}  // namespace vek
