/*
 * Turns one byte string into a job with its files, runs them in a temporary folder and judges the
 * result. `finding` unpacks the input, has `run_case` write the files and measure the run, then
 * looks for an internal failure, an odd status, excess cost and an unfaithful printout, stopping
 * at the first. File names are relative, so a run relies on the working directory that
 * `FuzzFolder` sets for the whole process.
 */
#include "fuzz_case.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "driver/run.h"
#include "faithful_printing.h"

namespace vek {
namespace {

constexpr std::string_view file_mark = "@@ ";

const std::array<std::vector<std::string>, fuzz_job_count> job_options{{
    {},
    {"-c"},
    {"-cc"},
    {"-p"},
    {"-pl", "30"},
    {"-d"},
    {"-g"},
    {"-t", "-c"},
}};

// Without a slash or a dot, a name cannot lead out of the folder that the files are written to.
bool plain_module_name(std::string_view name) {
  return !name.empty() && name.size() <= 40 && std::isalpha(static_cast<unsigned char>(name.front())) &&
         std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The name in a line "@@ NAME" at `start`, or nothing.
std::optional<std::string_view> file_mark_at(std::string_view text, std::size_t start) {
  if (text.substr(start, file_mark.size()) != file_mark) return std::nullopt;
  const std::size_t end = std::min(text.find('\n', start), text.size());
  const std::string_view name = text.substr(start + file_mark.size(), end - start - file_mark.size());
  if (!plain_module_name(name)) return std::nullopt;
  return name;
}

bool is_printing(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments.front().starts_with("-p");
}

std::string_view last_line(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text.substr(text.rfind('\n') + 1);
}

// As `run` reports it, on the last line of standard output.
bool is_internal_failure(std::string_view line) {
  return line.starts_with("No rule applicable in \"") || line.starts_with("Undefined value in \"") ||
         line == "memory allocation failed";
}

}  // namespace

FuzzCase unpack_fuzz_case(std::string_view input) {
  FuzzCase fuzz_case;
  if (input.empty()) return fuzz_case;
  fuzz_case.arguments = job_options[static_cast<unsigned char>(input.front()) % fuzz_job_count];
  const std::string_view text = input.substr(1);
  std::string name = "A";
  std::size_t begin = 0;
  for (std::size_t line = 0; line <= text.size();) {
    const auto mark = file_mark_at(text, line);
    const std::size_t next = std::min(text.find('\n', line), text.size()) + 1;
    // A mark on the first line only renames the main file; treated like later ones, it would leave
    // an empty A.vek in front.
    if (mark && line == 0) {
      name = *mark;
      begin = next;
    } else if (mark) {
      fuzz_case.files.emplace_back(name + ".vek", text.substr(begin, line - begin));
      name = *mark;
      begin = next;
    }
    line = next;
  }
  // If the input ends in a mark without a line break, `begin` is past the end: for the text `@@ A`
  // it is 5 with size 4, and `substr` would throw without the `min`.
  fuzz_case.files.emplace_back(name + ".vek", text.substr(std::min(begin, text.size())));
  fuzz_case.arguments.push_back(fuzz_case.files.front().first);
  return fuzz_case;
}

std::string pack_fuzz_case(unsigned char job, const std::vector<std::pair<std::string, std::string>>& files) {
  // '0' is 48, a multiple of 8, so the modulo in `unpack_fuzz_case` gives the job back: '3' is 51,
  // and 51 % 8 is 3.
  std::string input(1, static_cast<char>('0' + job));
  for (const auto& [name, text] : files) {
    input.append(file_mark).append(name).append(1, '\n').append(text);
    if (!text.ends_with('\n')) input += '\n';
  }
  return input;
}

FuzzFolder::FuzzFolder(bool weighs_cost) : home_(std::filesystem::current_path()), weighs_cost_(weighs_cost) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vekck-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", std::error_code());
  folder_ = pattern;
  std::filesystem::current_path(folder_);
}

FuzzFolder::~FuzzFolder() {
  // The process leaves the folder before removing it, and passing an error code keeps these calls
  // from throwing file system errors out of the destructor.
  std::error_code ignored;
  std::filesystem::current_path(home_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

FuzzFolder::Outcome FuzzFolder::run_case(const FuzzCase& fuzz_case) const {
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(entry.path());
  // Backwards, so that of files with the same name the first is written last and stays: the main
  // file on disk is then the text that `finding` compares with the printout.
  for (auto file = fuzz_case.files.rbegin(); file != fuzz_case.files.rend(); ++file)
    std::ofstream(folder_ / file->first, std::ios::binary) << file->second;
  std::ostringstream out, err;
  const CostMeter meter;
  const int status = run(fuzz_case.arguments, out, err);
  std::string out_text = out.str(), err_text = err.str();
  const RunCost cost = meter.stop(out_text.size() + err_text.size());
  return {status, std::move(out_text), std::move(err_text), cost};
}

std::optional<std::string> FuzzFolder::finding(std::string_view input) const {
  const FuzzCase fuzz_case = unpack_fuzz_case(input);
  if (fuzz_case.files.empty()) return std::nullopt;
  const auto [status, out, err, cost] = run_case(fuzz_case);
  // Status 1 is also an ordinary result, so the last line decides.
  if (status == 1 && is_internal_failure(last_line(out))) return out + err;
  if (status < 0 || status > 2) return "status " + std::to_string(status);
  if (weighs_cost_ && excess_cost(cost, input.size())) {
    // The cheaper of two runs counts, so that a machine busy for a moment makes no finding.
    RunCost again = run_case(fuzz_case).cost;
    again.seconds = std::min(again.seconds, cost.seconds);
    if (auto excess = excess_cost(again, input.size())) return excess;
  }
  if (status != 0 || !is_printing(fuzz_case.arguments)) return std::nullopt;
  const auto fault = printing_fault(fuzz_case.files.front().second, out);
  if (fault) return "the printout is not faithful: " + *fault + "\n" + out;
  return std::nullopt;
}

}  // namespace vek
