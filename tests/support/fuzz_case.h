// One input of the fuzzer: a job and the files of a specification, packed into one text, and what a run on it finds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run_cost.h"

namespace vek {

// The first byte chooses the job; '0' to '7' (0 to 7, modulo 8) are check, -c, -cc, -p, -pl 30, -d, -g and -t -c. The
// rest is the main file, as A.vek, unless it begins with a line "@@ NAME"; each line
// "@@ NAME" begins another file, NAME.vek. A NAME that is not a plain module name makes the line part of the text.
struct FuzzCase {
  std::vector<std::string> arguments;                      // the options of the job, then the main file
  std::vector<std::pair<std::string, std::string>> files;  // name of the file, text; the main file first
};

FuzzCase unpack_fuzz_case(std::string_view input);
// `job` is from 0 to 7; it is written as a digit.
std::string pack_fuzz_case(unsigned char job, const std::vector<std::pair<std::string, std::string>>& files);

// The number of jobs that the first byte chooses from.
inline constexpr unsigned char fuzz_job_count = 8;

// A folder of its own that the process works in while it lives; it is emptied before each run.
class FuzzFolder {
 public:
  // `weighs_cost`: a run that costs too much for its input (see run_cost.h) is a finding too.
  explicit FuzzFolder(bool weighs_cost = false);
  ~FuzzFolder();
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  struct Outcome {
    int status;
    std::string out, err;
    RunCost cost;  // of `run` alone
  };
  Outcome run_case(const FuzzCase& fuzz_case) const;

  // What is wrong with the way that vekck treats the input, if anything: an internal failure, a status that is not 0,
  // 1 or 2, a cost too high for the input, if weighed, or a printout that is not faithful to the module. A crash or a
  // hang is for the caller to see.
  std::optional<std::string> finding(std::string_view input) const;

 private:
  std::filesystem::path home_;
  std::filesystem::path folder_;
  bool weighs_cost_;
};

}  // namespace vek
