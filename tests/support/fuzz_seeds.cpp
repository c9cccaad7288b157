/*
 * Gathers `.vek` modules from three places under the source folder and packs them into fuzz cases.
 * Each example folder or transcript is first read into a map by module name, which `add_cases`
 * turns into one case for each module; the modules in tests/fuzz/seeds/ stand alone and get every
 * job.
 */
#include "fuzz_seeds.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "fuzz_case.h"

namespace vek {
namespace {

using Files = std::map<std::string, std::string>;  // by module name

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::filesystem::path> entries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
  // Directory iteration has no fixed order, and the job of a case can depend on its position, so
  // sorting keeps the seeds the same from run to run.
  std::ranges::sort(paths);
  return paths;
}

Files modules_in(const std::filesystem::path& folder) {
  Files files;
  for (const auto& path : entries(folder))
    if (path.extension() == ".vek") files[path.stem().string()] = read_file(path);
  return files;
}

// The modules that a transcript writes with lines such as "  $ cat > A.vek <<EOF", in the last version of each.
Files modules_written_by(const std::filesystem::path& transcript) {
  Files files;
  std::istringstream lines(read_file(transcript));
  std::string line, *module = nullptr;
  while (std::getline(lines, line)) {
    if (module && line.starts_with("  >")) {
      // An empty line of the module may be just `  >`, three characters long; the `min` keeps
      // `substr` within it.
      const std::string content = line.substr(std::min<std::size_t>(line.size(), 4));
      if (content == "EOF" || content == "'EOF'")
        module = nullptr;
      else
        *module += content + "\n";
      continue;
    }
    module = nullptr;
    if (!line.starts_with("  $ cat > ") || line.find("<<") == std::string::npos) continue;
    const std::string target = line.substr(10, line.find(' ', 10) - 10);
    if (!target.ends_with(".vek") || target.find('/') != std::string::npos) continue;
    // Pointers to map values stay valid as the map grows; a later version of a module reuses its
    // entry, hence the `clear`.
    module = &files[target.substr(0, target.size() - 4)];
    module->clear();
  }
  return files;
}

void add_cases(std::vector<std::string>& seeds, const Files& files) {
  for (const auto& [main, text] : files) {
    std::vector<std::pair<std::string, std::string>> packed{{main, text}};
    for (const auto& [other, other_text] : files)
      if (other != main) packed.emplace_back(other, other_text);
    // The count runs on across folders and transcripts, since they share `seeds`: three modules
    // added after six seeds get jobs 6, 7 and 0.
    seeds.push_back(pack_fuzz_case(seeds.size() % fuzz_job_count, packed));
  }
}

}  // namespace

std::vector<std::string> fuzz_seeds(const std::filesystem::path& source_folder) {
  std::vector<std::string> seeds;
  for (const auto& folder : entries(source_folder / "examples")) add_cases(seeds, modules_in(folder));
  for (const auto& [name, text] : modules_in(source_folder / "tests" / "fuzz" / "seeds"))
    for (unsigned char job = 0; job < fuzz_job_count; ++job) seeds.push_back(pack_fuzz_case(job, {{name, text}}));
  for (const auto& transcript : entries(source_folder / "tests" / "cli"))
    if (transcript.extension() == ".t") add_cases(seeds, modules_written_by(transcript));
  return seeds;
}

}  // namespace vek
