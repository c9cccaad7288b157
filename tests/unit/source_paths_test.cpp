/*
 * Checks that normalising a path removes a folder together with the ".." after it, and leaves
 * other parts as written, "." included.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "grammar/source_files.h"

namespace vek {
namespace {

struct PathCase {
  std::string_view path;
  std::string_view normal;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << testing::PrintToString(c.path); }

class NormalPaths : public testing::TestWithParam<PathCase> {};

// Removal repeats: "a/b/../../E" becomes "a/../E" and then "E". In "a/../../b" the second ".." has
// no folder left before it and stays, giving "../b".
TEST_P(NormalPaths, DropAFolderBeforeEachParent) { EXPECT_EQ(normalise_path(GetParam().path), GetParam().normal); }

INSTANTIATE_TEST_SUITE_P(
    SourceFiles, NormalPaths,
    testing::Values(PathCase{"lib/../x/D", "x/D"}, PathCase{"a/b/../../E", "E"},
                    PathCase{"lib/./a/b/../../E", "lib/./E"}, PathCase{"a/../../b", "../b"}, PathCase{"9/../b", "b"},
                    PathCase{"b../../c", "c"},
                    // Only folders that begin with a letter or a digit are dropped, and never the last part.
                    PathCase{"lib/./B", "lib/./B"}, PathCase{"../x/D", "../x/D"}, PathCase{"_a/../b", "_a/../b"},
                    PathCase{"~/../b", "~/../b"}, PathCase{"a//../b", "a//../b"}, PathCase{"a/..", "a/.."},
                    PathCase{"/a/../b", "/b"}, PathCase{"", ""}));

}  // namespace
}  // namespace vek
