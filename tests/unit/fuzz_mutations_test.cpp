// A short, repeatable run of the fuzzer's mutations over its seeds, without the fuzzer: every input that it makes must
// be handled as the fuzzer demands (see fuzz_case.h).
#include <gtest/gtest.h>

#include "support/fuzz_case.h"
#include "support/fuzz_seeds.h"
#include "support/token_mutator.h"

namespace vek {
namespace {

constexpr int mutations = 1500;
constexpr std::size_t max_size = 16384;

TEST(FuzzMutations, NoMutantOfTheSeedsIsAFinding) {
  std::vector<std::string> pool = fuzz_seeds(VEKCK_SOURCE_DIR);
  ASSERT_GE(pool.size(), 20U);
  const FuzzFolder folder;
  // The fixed number makes the run repeatable, so a finding comes back as long as the seeds and
  // the mutator stay the same.
  TokenMutator mutator(20261229);
  for (int round = 0; round < mutations; ++round) {
    std::string input = pool[mutator.below(pool.size())];
    for (std::size_t steps = 1 + mutator.below(4); steps > 0; --steps) input = mutator.mutate(input, max_size);
    const auto finding = folder.finding(input);
    ASSERT_FALSE(finding) << *finding << "\nfrom the input:\n" << input;
    // Mutants join the pool, so later rounds can pile changes on earlier ones, beyond the one to
    // four steps of a single round.
    pool.push_back(std::move(input));
  }
}

TEST(FuzzMutations, MostMutantsOfTheSeedsParse) {
  const FuzzFolder folder;
  TokenMutator mutator(7);
  int parsed = 0, all = 0;
  for (const std::string& seed : fuzz_seeds(VEKCK_SOURCE_DIR)) {
    for (int k = 0; k < 10; ++k, ++all) {
      // One step from the seed itself, not from an earlier mutant, so damage does not add up over
      // the ten tries.
      FuzzCase fuzz_case = unpack_fuzz_case(mutator.mutate(seed, max_size));
      fuzz_case.arguments = {"-d", fuzz_case.files.front().first};  // needs the parser and no more
      parsed += folder.run_case(fuzz_case).status == 0;
    }
  }
  // Half is enough: of 200 mutants, 100 must parse. Inputs that the parser rejects would exercise
  // nothing behind it.
  EXPECT_GE(parsed * 2, all);
}

TEST(FuzzCases, UnpackFilesAndJob) {
  const FuzzCase plain = unpack_fuzz_case("3scheme A = class end\n");
  EXPECT_EQ(plain.arguments, (std::vector<std::string>{"-p", "A.vek"}));
  ASSERT_EQ(plain.files.size(), 1U);
  EXPECT_EQ(plain.files[0].second, "scheme A = class end\n");

  // Packing and unpacking give the files back in order, the first being the one the job names. A
  // text without a final line end gains one, as TOP does here; B already has its own.
  const FuzzCase two = unpack_fuzz_case(pack_fuzz_case(4, {{"TOP", "B\nscheme TOP = class end"}, {"B", "@@ !\n"}}));
  EXPECT_EQ(two.arguments, (std::vector<std::string>{"-pl", "30", "TOP.vek"}));
  ASSERT_EQ(two.files.size(), 2U);
  EXPECT_EQ(two.files[0], (std::pair<std::string, std::string>{"TOP.vek", "B\nscheme TOP = class end\n"}));
  EXPECT_EQ(two.files[1], (std::pair<std::string, std::string>{"B.vek", "@@ !\n"}));
}

}  // namespace
}  // namespace vek
