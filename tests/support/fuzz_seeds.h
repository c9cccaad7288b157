// The inputs that fuzzing starts from: the modules of the project's examples and tests, as packed fuzz cases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vek {

// From the folders of examples/, the modules in tests/fuzz/seeds/ and the modules that the transcripts in tests/cli/
// write. Each module of a folder or a transcript is the main file of one case, with the others beside it; the cases
// take the jobs in turn.
std::vector<std::string> fuzz_seeds(const std::filesystem::path& source_folder);

}  // namespace vek
