// What the rules of parser.y work with: the tokens of all files as one stream, the positions of phrases, and the few
// actions that do more than build a term.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>

#include "grammar/parse.h"
#include "grammar/scanner.h"

namespace vek {

// What the parser knows of a token or a phrase besides its value; `@n` in a rule. It is one word, built whole, because
// the parser copies it at every step, and a copy of a word that was written in parts waits until the parts are stored.
// It has no initialiser, because the parser's stack holds ten thousand.
class Location {
 public:
  Location() = default;
  Location(std::uint32_t point, int depth, bool is_fixed_token)
      : bits_(point | (is_fixed_token ? fixed_token_bit : 0) | std::uint64_t(depth) << depth_shift) {}

  std::uint32_t point() const { return static_cast<std::uint32_t>(bits_); }
  int depth() const { return static_cast<int>(bits_ >> depth_shift); }  // of the phrase's term, near enough
  bool is_fixed_token() const { return (bits_ & fixed_token_bit) != 0; }

  // The same place and depth, as a phrase's: a step that makes one phrase of one part.
  Location as_phrase() const { return Location(bits_ & ~fixed_token_bit); }

  // The deeper of two. The depth is in the top bits, so the larger word is the deeper.
  friend Location deeper(Location a, Location b) { return a.bits_ >= b.bits_ ? a : b; }

  operator Pos() const { return {point()}; }

 private:
  static constexpr std::uint64_t fixed_token_bit = std::uint64_t{1} << 32;
  static constexpr int depth_shift = 33;

  explicit Location(std::uint64_t bits) : bits_(bits) {}

  std::uint64_t bits_;
};

class Reader {
 public:
  Reader(SourceFiles& files, PositionTable& positions, Diagnostics& diagnostics, const ParseSettings& settings);

  // The next token of the current file, and at its end `end_of_file` again and again. A lexical error is fatal.
  [[gnu::always_inline]] Token scan_token() {
    const Token token = scanner_.scan_token();
    if (token.kind >= TokenKind::illegal) report_lexical_error(token);
    return token;
  }

  // Whether the parser has been given the end of the current file before; from now on it has. Asked at the end alone,
  // so that no other token pays for it.
  bool told_end_of_file() { return std::exchange(told_end_of_file_, true); }

  // Goes on in the next listed file, if there is one.
  bool open_next_file();

  // Ends the run, with the position of the last character read.
  [[noreturn]] void syntax_error(std::string_view text) const;
  [[noreturn]] void stack_overflow() const { syntax_error("parser stack overflow"); }

  // A phrase is at its first keyword or symbol, or else where its first part is: `x : T` is at the colon. An empty
  // phrase is at the last character read, which as a rule ends the token after it.
  Location locate(std::span<const Location> parts) const {
    if (parts.size() == 1) return parts[0].as_phrase();
    if (parts.empty()) return {scanner_.scanner_position().point, 0, false};
    Location phrase = parts[0];
    Location deepest = parts[0];
    for (const Location& part : parts | std::views::reverse) {  // from the last, so the first keyword or symbol stays
      if (part.is_fixed_token()) phrase = part;
      deepest = deeper(deepest, part);
    }
    const int depth = deepest.depth();
    if (depth >= settings_.max_term_depth) stack_overflow();
    return {phrase.point(), depth + 1, false};
  }

  // ---- Actions

  ContextItem module_file(std::string_view path) const { return files_.module_file_from_path(path); }

  // The file of a/b/M, or with the root "/" of /a/b/M.
  ContextItem module_file(std::string_view root, List<Ident> path) const;

  // Has the files of these modules read after the current one.
  void note_context_modules(List<ContextItem> context);

  // Under -t, `Time` is the predefined type and cannot be defined again.
  TypeExpr type_named(Name name) const;
  void check_type_def_name(Pos pos, Ident name);

 private:
  Scanner start_file(const SourceFile& source, Pos column_0);
  [[noreturn]] void report_lexical_error(const Token& token) const;
  bool is_predefined_time(Ident name) const { return settings_.time_enabled && name.text() == "Time"; }

  SourceFiles& files_;
  PositionTable& positions_;
  Diagnostics& diagnostics_;
  ParseSettings settings_;
  Scanner scanner_;
  bool told_end_of_file_ = false;
};

// The left sides `op a` and `a op b` of a function definition: one group, with a binding for each operand.
struct FormalOperand {
  Pos pos;
  Ident name;
};
const FormalFunctionApplication* formal_operation(Pos pos, Op op, List<FormalOperand> operands);

}  // namespace vek
