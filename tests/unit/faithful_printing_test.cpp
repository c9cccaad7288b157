// Pretty printing loses nothing, wherever a comment stands: a line comment and a block comment are put into every gap
// between the tokens of a module in turn, and the module is printed at two line lengths. Printing the output again
// gives the same text, with or without the comment.
#include "support/faithful_printing.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ast/generic.h"
#include "grammar/parse.h"
#include "grammar/scanner.h"
#include "pp/pretty_print.h"
#include "support/heap.h"

namespace vek {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A new file each time: some file systems write a file through to the disk when it is truncated and closed.
void write_file(const fs::path& path, std::string_view text) {
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << text;
}

// Equal but for positions and the brackets that printing adds; every bracket of the source stays.
struct EqualButBrackets {
  bool operator()(Pos, Pos) const { return true; }
  bool operator()(ContextItem a, ContextItem b) const {
    return a->module.text() == b->module.text() && a->directory == b->directory;
  }
  bool operator()(ValueExpr source, ValueExpr printed) const {
    while (printed.is<value_expr::bracket>() && !source.is<value_expr::bracket>())
      printed = printed.get<value_expr::bracket>().value;
    return equal_children(source, printed, *this);
  }
  bool operator()(TypeExpr source, TypeExpr printed) const {
    while (printed.is<type_expr::bracket>() && !source.is<type_expr::bracket>())
      printed = printed.get<type_expr::bracket>().type;
    return equal_children(source, printed, *this);
  }
};

LibModule parse_main_file(const std::string& path) {
  std::ostringstream out, err;
  PositionTable positions;
  Diagnostics diagnostics(positions, out, err);
  SourceFiles files(open_source_file(path));
  return parse_source(files, positions, diagnostics, {}).top;
}

// The text that -pl prints of the module in the file, or else the failure that stopped it.
std::string pretty_printed(const std::string& path, int line_length, LibModule& module) {
  std::ostringstream out, err;
  PositionTable positions;
  Diagnostics diagnostics(positions, out, err);
  SourceFiles files(open_source_file(path));
  module = parse_source(files, positions, diagnostics, {}).top;
  pretty_print_modules(out, module, files.main().text, line_length);
  if (!err.str().empty()) throw std::runtime_error(err.str());
  return out.str();
}

// What is wrong with the printed text of `source`, which is to be the text of the file at `path`; empty if nothing.
std::string printing_fault_at(const std::string& path, const std::string& source, int line_length) {
  write_file(path, source);
  Heap heap;
  LibModule module;
  std::string printed;
  try {
    printed = pretty_printed(path, line_length, module);
  } catch (const std::exception& error) {
    return std::string("printing fails: ") + error.what();
  }
  if (const auto fault = printing_fault(source, printed)) return *fault + " in\n" + printed;
  try {
    write_file(path, printed);
    if (!equal_with(module, parse_main_file(path), EqualButBrackets{})) return "another module in\n" + printed;
    if (const std::string again = pretty_printed(path, line_length, module); again != printed)
      return "printing it again gives\n" + again + "instead of\n" + printed;
  } catch (const std::exception& error) {
    return std::string("the output does not parse: ") + error.what() + " in\n" + printed;
  }
  return "";
}

// Where each gap between tokens begins and ends, from before the first token to after the last.
std::vector<std::pair<std::size_t, std::size_t>> gaps_between_tokens(const std::string& text) {
  Heap heap;
  Scanner scanner(text);
  std::vector<std::pair<std::size_t, std::size_t>> gaps;
  std::size_t end_of_last = 0;
  for (bool more = true; more;) {
    const Token token = scanner.scan_token();
    gaps.emplace_back(end_of_last, scanner.begin_of(token));
    end_of_last = scanner.end_of(token);
    more = token.kind != TokenKind::end_of_file;
  }
  return gaps;
}

// Long enough to be cut at the shorter line length, and with a word that can only be cut after its underscore.
std::string line_comment(std::size_t gap) {
  return "-- line comment " + std::to_string(gap) + " with some more words to cut it\n";
}
std::string block_comment(std::size_t gap) {
  return "/* block comment " + std::to_string(gap) + " and a_rather_long_word_with_underscores */";
}

// The source with a comment in the gap: at its beginning, on the line of the token before it, or at its end, where it
// begins a line if the gap holds a line end.
std::vector<std::string> with_comments(const std::string& source, std::size_t begin, std::size_t end) {
  const auto at = [&](std::size_t place, std::string_view before, const std::string& comment, std::string_view after) {
    std::string text = source.substr(0, place);
    text.append(before).append(comment).append(after).append(source, place);
    return text;
  };
  return {at(begin, " ", line_comment(begin), ""), at(begin, "\n", line_comment(begin), ""),
          at(begin, " ", block_comment(begin), ""), at(end, " ", block_comment(begin), " ")};
}

// Under AddressSanitizer each parse is slow, for the parser's deep stack: there every fifth gap is enough.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t gap_step = 5;
#else
constexpr std::size_t gap_step = 1;
#endif

// The modules of the current folder's top level. A folder without one fails: a test of it would hold nothing.
std::vector<std::string> modules_here() {
  std::vector<std::string> modules;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().extension() == ".vek") modules.push_back(entry.path().filename().string());
  EXPECT_FALSE(modules.empty()) << "no module to print in " << fs::current_path();
  return modules;
}

// Every module, with each comment in each gap, at both line lengths.
void expect_faithful_printing() {
  for (const std::string& path : modules_here()) {
    const std::string source = read_file(path);
    int faults = 0;
    const auto gaps = gaps_between_tokens(source);
    for (std::size_t gap = 0; gap < gaps.size(); gap += gap_step)
      for (const std::string& text : with_comments(source, gaps[gap].first, gaps[gap].second))
        for (int length : {30, 60})
          if (const std::string fault = printing_fault_at(path, text, length); !fault.empty() && ++faults <= 3)
            ADD_FAILURE() << path << " at -pl " << length << ", comment at " << gaps[gap].first << ": " << fault;
    write_file(path, source);
    EXPECT_EQ(faults, 0) << path;
  }
}

// A formatter that runs on every save must leave its own output as it is.
void expect_printing_twice_alike() {
  for (const std::string& path : modules_here()) {
    const std::string source = read_file(path);
    for (int length : {30, 45, 60, 100}) {
      Heap heap;
      LibModule module;
      const std::string printed = pretty_printed(path, length, module);
      write_file(path, printed);
      EXPECT_EQ(pretty_printed(path, length, module), printed) << path << " at -pl " << length;
      write_file(path, source);
    }
  }
}

// The test works in a folder of its own, which holds a copy of `original` if one is given.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::optional<fs::path>& original)
      : folder_(fs::temp_directory_path() / ("faithful_printing_" + std::to_string(::getpid()))),
        previous_(fs::current_path()) {
    fs::remove_all(folder_);
    if (original)
      fs::copy(*original, folder_, fs::copy_options::recursive);
    else
      fs::create_directory(folder_);
    fs::current_path(folder_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  ~ScratchFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path folder_;
  fs::path previous_;
};

class FaithfulPrinting : public testing::TestWithParam<std::string> {};

TEST_P(FaithfulPrinting, KeepsEveryTokenAndComment) {
  const ScratchFolder folder(fs::path(VEKCK_SOURCE_DIR) / GetParam());
  expect_faithful_printing();
}

TEST_P(FaithfulPrinting, PrintsItsOwnOutputAlike) {
  const ScratchFolder folder(fs::path(VEKCK_SOURCE_DIR) / GetParam());
  expect_printing_twice_alike();
}

TEST(FaithfulPrintingCheck, FailsWhereThereIsNothingToPrint) {
  const ScratchFolder folder(std::nullopt);
  EXPECT_NONFATAL_FAILURE(expect_faithful_printing(), "no module to print");
}

INSTANTIATE_TEST_SUITE_P(Modules, FaithfulPrinting,
                         testing::Values("tests/modules/every_construct", "examples/containers", "examples/library",
                                         "examples/refinement", "examples/vending"),
                         [](const auto& info) { return fs::path(info.param).filename().string(); });

}  // namespace
}  // namespace vek
