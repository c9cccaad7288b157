#include "grammar/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "grammar/fixed_tokens.h"
#include "print/operators.h"

namespace vek {
namespace {

// A token as a test reads it: a keyword or symbol as written, anything else as its kind and text.
std::string shown(const Token& token) {
  std::string text(token.text);
  switch (token.kind) {
    case TokenKind::fixed: return text;
    case TokenKind::identifier: return "id:" + text;
    case TokenKind::int_literal: return "int:" + text;
    case TokenKind::real_literal: return "real:" + text;
    case TokenKind::text_literal: return "text:" + text;
    case TokenKind::char_literal: return "char:" + std::to_string(token.code);
    case TokenKind::file_path: return "path:" + text;
    case TokenKind::end_of_file: return "eof";
    case TokenKind::illegal: return "illegal";
    case TokenKind::unended_comment: return "unended comment";
    case TokenKind::text_ended_by_line: return "line inside text";
    case TokenKind::text_ended_by_file: return "eof inside text";
  }
  return "?";
}

bool ends_the_text(TokenKind kind) { return kind == TokenKind::end_of_file || kind >= TokenKind::illegal; }

// The tokens up to the end of the text or the first error, which ends it.
std::string scanned(std::string_view text) {
  Scanner scanner(text);
  std::string tokens;
  for (Token token = scanner.scan_token();; token = scanner.scan_token()) {
    if (token.kind == TokenKind::end_of_file) return tokens;
    if (!tokens.empty()) tokens += ' ';
    tokens += shown(token);
    if (ends_the_text(token.kind)) return tokens;
  }
}

struct TokensCase {
  std::string_view text;
  std::string_view tokens;
};

void PrintTo(const TokensCase& c, std::ostream* out) { *out << testing::PrintToString(c.text); }

class Tokens : public testing::TestWithParam<TokensCase> {};

TEST_P(Tokens, AreTheLongestMatches) { EXPECT_EQ(scanned(GetParam().text), GetParam().tokens); }

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Scanner, Tokens,
    testing::Values(
        // Words: keywords only when whole, Greek parts inside identifiers.
        TokensCase{"waits wait Integer Int x' y_1", "id:waits wait id:Integer Int id:x' id:y_1"},
        TokensCase{"exists! exists ! exists!x", "exists! exists ! exists! id:x"},
        TokensCase{"`alpha1 x`Pi x`q ` ", "id:`alpha1 id:x`Pi id:x ` id:q `"},
        TokensCase{"\x0e"
                   "a \x0e"
                   "b1 \x0e"
                   "A",
                   "id:\x0e"
                   "a id:\x0e"
                   "b1 illegal"},
        TokensCase{"x\x0e"
                   "a y\x0e"
                   "A",
                   "id:x\x0e"
                   "a id:y illegal"},
        TokensCase{"_x 1x", "_ id:x int:1 id:x"},
        // Symbols take the longest fixed text, and "--" always opens a comment.
        TokensCase{"a-set x-y x-~->y", "id:a -set id:x - id:y id:x -~-> id:y"},
        TokensCase{"x--y\nz x-->y\nw", "id:x id:z id:x id:w"},
        TokensCase{"|^| |=| /\\ \\/ -\\ <<= >>= :- [= {= |- ~isin", "|^| |=| /\\ \\/ -\\ <<= >>= :- [= {= |- ~isin"},
        // A symbol of eight bytes, its beginnings, and beginnings of symbols that the text ends.
        TokensCase{"-inflist -infl -inflistx -inflis", "-inflist - id:infl -inflist id:x - id:inflis"},
        TokensCase{"x |=", "id:x | ="}, TokensCase{"-~m", "- ~ id:m"},
        // Numbers: an exponent only as "E" and digits; what a real literal does not take is read again.
        TokensCase{"1E3 1e3 12", "int:1E3 int:1 id:e3 int:12"},
        TokensCase{"1.5E-3 1.5 1. x 1..5", "real:1.5E-3 real:1.5 int:1 . id:x int:1 .. int:5"},
        TokensCase{"1.5E+3 1.5E", "real:1.5 id:E + int:3 real:1.5 id:E"},
        // Character literals: escapes, octal up to 511, hexadecimal, and signed bytes.
        TokensCase{R"('a' '\n' '\101' '\x41' '\q' '\777' '\x' '\'' '\\')",
                   "char:97 char:10 char:65 char:65 char:113 char:511 char:120 char:39 char:92"},
        TokensCase{"'\xff' '\x80' '\n'", "char:-1 char:-128 char:10"}, TokensCase{"''' x", "illegal"},
        TokensCase{"'ab'", "illegal"},
        // Text literals keep their escapes as written; a backslash shields a newline.
        TokensCase{R"("a\"b" "" "\n")", R"(text:"a\"b" text:"" text:"\n")"},
        TokensCase{"\"a\\\nb\"", "text:\"a\\\nb\""}, TokensCase{"\"abc\ndef\"", "line inside text"},
        TokensCase{"x \"abc", "id:x eof inside text"},
        // Comments nest; "--" means nothing inside a block comment.
        TokensCase{"/* a /* b */ c */ x", "id:x"}, TokensCase{"/* a /**/ b */ x /* a **/ y", "id:x id:y"},
        TokensCase{"/* -- */ x", "id:x"}, TokensCase{"x /* a /* b */", "id:x unended comment"},
        TokensCase{"x -- a comment that the file ends", "id:x"},
        TokensCase{"  \t\n -- only comments\n/* and blanks */\n", ""}, TokensCase{"", ""},
        // Context paths.
        TokensCase{"./lib/M ../M ~/M ./a.b/c_1", "path:./lib/M path:../M path:~/M path:./a.b/c_1"},
        TokensCase{"./ x ~ y", ". / id:x ~ id:y"},
        // Bytes that start no token.
        TokensCase{"x @", "id:x illegal"}, TokensCase{"$", "illegal"}, TokensCase{"%", "illegal"},
        TokensCase{"&", "illegal"}, TokensCase{"x\0y"sv, "id:x illegal"}, TokensCase{"\x01", "illegal"},
        TokensCase{"\x1b", "illegal"}, TokensCase{"\x7f", "illegal"}, TokensCase{"\x80", "illegal"},
        TokensCase{"caf\xc3\xa9", "id:caf illegal"}, TokensCase{"\xff", "illegal"}));

// The places that tokens and errors are reported at, in a main file named A.vek.
std::vector<std::string> places(std::string_view text) {
  PositionTable lines;
  lines.start_file("A.vek");
  Scanner scanner(text, first_position, &lines);
  std::vector<std::string> places;
  for (Token token = scanner.scan_token();; token = scanner.scan_token()) {
    if (token.kind == TokenKind::end_of_file) break;
    places.push_back(lines.position_text(token.pos));
    if (ends_the_text(token.kind)) return places;
  }
  places.push_back("last read " + lines.position_text(scanner.scanner_position()));
  return places;
}

using Places = std::vector<std::string>;

// Every keyword and symbol, where the text ends and where more follows.
TEST(Tokens, IncludeEveryFixedTextWhole) {
  for (const FixedToken& token : fixed_tokens()) {
    EXPECT_EQ(scanned(token.text), token.text);
    EXPECT_EQ(scanned(token.text + " 1"), token.text + " int:1");
  }
}

// The texts that messages and the printer write for operators are the grammar's own tokens.
TEST(Tokens, IncludeTheTextOfEveryOperator) {
  for (const OperatorFacts& facts : operator_table) {
    Scanner scanner(facts.text);
    const Token token = scanner.scan_token();
    EXPECT_EQ(shown(token), facts.text);
    EXPECT_EQ(scanner.scan_token().kind, TokenKind::end_of_file) << facts.text;
  }
}

TEST(ScannerPositions, CountColumnsFromOneAtAnyLineLength) {
  EXPECT_EQ(places("x"), (Places{"A.vek:1:1: ", "last read A.vek:1:1: "}));
  EXPECT_EQ(places("\n\n  y\t z"), (Places{"A.vek:3:3: ", "A.vek:3:6: ", "last read A.vek:3:6: "}));
  const std::string long_line = std::string(150, ' ') + "x y\nz";
  EXPECT_EQ(places(long_line), (Places{"A.vek:1:151: ", "A.vek:1:153: ", "A.vek:2:1: ", "last read A.vek:2:1: "}));
  const std::string many_lines = std::string(250, '\n') + "x";
  EXPECT_EQ(places(many_lines), (Places{"A.vek:251:1: ", "last read A.vek:251:1: "}));
}

TEST(ScannerPositions, CountNewlinesInCommentsAndLiterals) {
  EXPECT_EQ(places("/* a\n */ x -- b\ny"), (Places{"A.vek:2:5: ", "A.vek:3:1: ", "last read A.vek:3:1: "}));
  EXPECT_EQ(places("'\n' y \"a\\\nb\" z"),
            (Places{"A.vek:1:1: ", "A.vek:2:3: ", "A.vek:3:3: ", "A.vek:3:4: ", "last read A.vek:3:4: "}));
}

TEST(ScannerPositions, PlaceATextLiteralAfterItsClosingQuote) {
  EXPECT_EQ(places("x \"ab\""), (Places{"A.vek:1:1: ", "A.vek:1:7: ", "last read A.vek:1:6: "}));
}

TEST(ScannerPositions, GiveColumnZeroAfterANewline) {
  EXPECT_EQ(places("x\n"), (Places{"A.vek:1:1: ", "last read A.vek:2:0: "}));
  EXPECT_EQ(places(""), (Places{"last read A.vek:1:0: "}));
}

TEST(ScannerPositions, ReportErrorsAtTheOffendingCharacterOrJustAfterTheText) {
  EXPECT_EQ(places("x  @"), (Places{"A.vek:1:1: ", "A.vek:1:4: "}));
  EXPECT_EQ(places("x \"ab\ncd\""), (Places{"A.vek:1:1: ", "A.vek:1:6: "}));
  EXPECT_EQ(places("x \"ab"), (Places{"A.vek:1:1: ", "A.vek:1:6: "}));
  EXPECT_EQ(places("/* a\n"), (Places{"A.vek:2:1: "}));
}

TEST(ScannerPositions, PrintNoPositionAsLineZero) {
  PositionTable lines;
  lines.start_file("A.vek");
  lines.start_line(first_position);
  EXPECT_EQ(lines.position_text(no_position), "A.vek:0:0: ");
}

}  // namespace
}  // namespace vek
