// Writes the fuzzer's seeds into a folder, one file each.
// usage: write_seeds SOURCE_FOLDER SEED_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: write_seeds SOURCE_FOLDER SEED_FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : vek::fuzz_seeds(argv[1]))
    std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  std::printf("%d seeds in %s\n", number, argv[2]);
  return 0;
}
