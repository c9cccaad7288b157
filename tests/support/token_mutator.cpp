/*
 * Makes one random change to a packed fuzz case, working on the tokens of its text so that the
 * result still has a good chance to parse. `mutate` splits off the job byte and hands the rest to
 * a `Change`, which scans it into spans and picks one kind of edit; each edit cuts or inserts at
 * those spans and builds a new string. Edits that find no token of their kind fall back on another
 * edit, and a text without tokens gets a change of one byte. All choices draw on the mutator's own
 * generator, so their order decides what a given seed yields.
 */
#include "token_mutator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "grammar/fixed_tokens.h"
#include "grammar/scanner.h"

namespace vek {
namespace {

// Tokens that can stand for each other, at least now and then.
const std::vector<std::vector<std::string_view>> token_groups{
    {"Unit", "Bool", "Int", "Nat", "Real", "Text", "Char"},
    {"><", "->", "-~->", "-m->", "-~m->"},
    {"-set", "-infset", "-list", "-inflist"},
    {"=",  "~=", ">",  "<",   ">=",  "<=",  "isin", "~isin", "\\", "union", "!!", "+",  "-",   "*",   "/", "inter",
     "**", "^",  "=>", "\\/", "/\\", "|=|", "|^|",  "||",    "++", ";",     ">>", "<<", ">>=", "<<=", "#"},
    {"abs", "int", "real", "card", "len", "inds", "elems", "hd", "tl", "dom", "rng", "~", "-"},
    {"all", "exists", "exists!"},
    {"type", "value", "variable", "channel", "axiom", "object"},
    {"class", "extend", "with", "hide", "use", "local"},
    {"scheme", "object", "theory", "devt_relation"},
    {"(", "[", "{", "<.", "[|", "{|"},
    {")", "]", "}", ".>", "|]", "|}"},
    {"true", "false", "chaos", "skip", "stop", "swap", "initialise"},
    {"pre", "post", "as", "is", ":-", "|-", "{=", "[="},
    {"read", "write", "in", "out", "any"},
    {"::", ":", "==", "=", "is", ":=", "<->", "+>"},
    {",", ";", "|", "><", "->", "**"},
    {"if", "let", "case", "while", "for", "do", "until", "then", "else", "elsif", "of", "end"},
};

const std::vector<std::string_view> stock_names{"x", "y", "T", "A", "B", "O", "f", "Nat", "Int", "id", "S"};

// Phrases of VEK, most of them whole: a value, a type, a declaration, a class, a context.
const std::vector<std::string_view> phrases{
    "let x = 1 in x + 1 end",
    "let (a, b) = (1, true) in a end",
    "if true then 1 elsif false then 2 else 3 end",
    "case x of 1 -> 2, _ -> 3 end",
    "case l of <..> -> 0, <.h.> ^ t -> h end",
    "{ x | x : Nat :- x > 1 }",
    "{ x + 1 | x in {1, 2} }",
    "<. x | x in <. 1 .. 9 .> :- x > 2 .>",
    "[ 1 +> true, 2 +> false ]",
    "[ x +> x | x : Nat :- x < 3 ]",
    "<. 1, 2, 3 .>",
    "{1, 2} union {3} inter {}",
    "all x : Nat :- x >= 0",
    "exists! y : Int :- y = 0",
    "exists x, y : Nat :- x ~= y",
    "-\\ x : Nat :- x + 1",
    "(-\\ (a, b) : Nat >< Nat :- a)(1, 2)",
    "f(1)(2)",
    "O.f(x)",
    "O[1].x",
    "hd <. 1 .> + len <..> - card {} * abs (-1) \\ 2",
    "x ** 2 / 3",
    "(1 : Nat)",
    "x as y post y > 0",
    "chaos",
    "skip ; swap ; stop",
    "x := x + 1",
    "c ? ",
    "c ! 1",
    "while x > 0 do x := x - 1 end",
    "do x := 1 until true end",
    "for i in <. 1, 2 .> :- i > 1 do skip end",
    "local variable v : Nat := 0 in v end",
    "a |=| b |^| c || d ++ e",
    "read any write any in c out c",
    "Nat-set",
    "Int-list",
    "Nat -m-> Text",
    "Nat >< Bool -~-> Unit",
    "{| x : Nat :- x > 0 |}",
    "Real-infset",
    "(Nat -> Bool)-inflist",
    "T-list -~m-> T",
    "type T = Nat",
    "type T == a | b(Nat) | c(x : Int <-> y) | _",
    "type R :: k : Nat  v : Text <-> w",
    "type S, U = S -set",
    "value f : Nat -> Nat f(x) is x + 1 pre x > 0",
    "value g : Nat -~-> Nat g(x) as y post y > x",
    "value v : Nat = 1, w : Bool",
    "variable v : Nat := 0",
    "channel c : Nat, d : Unit",
    "axiom [a] all x : Nat :- x = x",
    "axiom forall true",
    "object O : class value x : Nat end",
    "object P[i : Nat] : class end",
    "class type T value x : T end",
    "extend A with class end",
    "hide x in class value x : Nat end",
    "use T for S in A",
    "A(O{x for y})",
    "with O in class end",
    "theory TH : axiom true end",
    "devt_relation D(A for B) : true",
    "scheme S(X : class end) = class end",
    "A, B",
    "\"text\" ^ \"\\\"\"",
    "'a' = '\\n'",
    "1.5",
    "4294967296",
    "/* a /* nested */ comment */",
    "-- a line comment\n",
};

// Among the numbers are 2 to the 32nd, the first that does not fit 32 bits, and one of twenty
// nines, too large for 64.
const std::array<std::string_view, 10> literals{"0",   "1",    "2",   "10",        "4294967296", "99999999999999999999",
                                                "0.0", "\"\"", "'x'", "\"a\\\"b\""};

// What goes before and after a run of tokens. The last pair is no bracket but wraps the run as the
// first branch of an `if`, and brings its own blanks.
const std::array<std::pair<std::string_view, std::string_view>, 5> brackets{
    {{"(", ")"}, {"{", "}"}, {"<.", ".>"}, {"[", "]"}, {"if true then ", " else 0 end"}}};

// Offsets into the scanned text, `end` being one past the last byte; `begin == end` marks a place
// to insert at.
struct Span {
  std::size_t begin, end;
};

// `all` holds the tokens in the order of the text; the other lists hold copies of the spans of one
// kind, and any of them may be empty while `all` is not.
struct Scanned {
  std::vector<Span> all;
  std::vector<Span> names;
  std::vector<Span> fixed;
  std::vector<Span> literals;
};

Scanned scan(std::string_view text) {
  Scanned scanned;
  // With no spans to offer, a text that has a carriage return is changed by `bytes` alone.
  if (text.find('\r') != std::string_view::npos) return scanned;
  Scanner scanner(text);
  for (Token token = scanner.scan_token(); token.kind != TokenKind::end_of_file; token = scanner.scan_token()) {
    const Span span{scanner.begin_of(token), scanner.end_of(token)};
    // An empty token would not move the scan forward, and an unended comment has no token after
    // it. What was scanned before either is kept, and the rest of the text stays in the result,
    // though no edit starts there.
    if (span.begin == span.end || token.kind == TokenKind::unended_comment) break;
    scanned.all.push_back(span);
    if (token.kind == TokenKind::identifier) scanned.names.push_back(span);
    if (token.kind == TokenKind::fixed) scanned.fixed.push_back(span);
    // Relies on the literal kinds standing next to each other in `TokenKind`, from `int_literal`
    // to `char_literal`.
    if (token.kind >= TokenKind::int_literal && token.kind <= TokenKind::char_literal) scanned.literals.push_back(span);
  }
  return scanned;
}

// A token or a phrase with a blank on each side, so that it does not run into its neighbours.
std::string spaced(std::string_view text) {
  std::string result(1, ' ');
  result += text;
  result += ' ';
  return result;
}

std::string_view text_of(std::string_view text, Span span) { return text.substr(span.begin, span.end - span.begin); }

// One edit of one text, which it views and does not own: the text must outlive it. The spans are
// offsets into that same text, so an edit returns a new string and leaves both as they were.
class Change {
 public:
  Change(TokenMutator& mutator, std::string_view text) : mutator_(mutator), text_(text), scanned_(scan(text)) {}

  std::string make() {
    // The edits below draw a token with `below(size)`, which needs a size above 0, so a text
    // without tokens must not reach them.
    if (scanned_.all.empty()) return bytes();
    // The number of cases sets the odds: 3 in 12 for a name, 2 in 12 each for a fixed token and a
    // phrase, 1 in 12 for each of the others.
    switch (mutator_.below(12)) {
      case 0:
      case 1:
      case 2: return swap_name();
      case 3:
      case 4: return swap_fixed();
      case 5:
      case 6: return splice(pick(phrases));
      case 7: return drop();
      case 8: return copy();
      case 9: return bracket();
      case 10: return literal();
      default: return repeat();
    }
  }

  std::string bytes() {
    std::string result(text_);
    // May be the size itself, a place at the end. There is nothing to erase there, so it always
    // inserts, which also covers an empty text.
    const std::size_t at = mutator_.below(result.size() + 1);
    const char byte = "\n\"'/*-_{}()[]<>.,:;|!~\\ \x1a\0"[mutator_.below(25)];
    if (mutator_.below(2) == 0 || at == result.size())
      result.insert(at, 1, byte);
    else
      result.erase(at, 1);
    return result;
  }

 private:
  template <class Choices>
  const typename Choices::value_type& pick(const Choices& choices) {
    return choices[mutator_.below(choices.size())];
  }

  std::string replace(Span span, std::string_view with) const {
    return std::string(text_.substr(0, span.begin)) + std::string(with) + std::string(text_.substr(span.end));
  }

  std::string swap_name() {
    if (scanned_.names.empty()) return splice(pick(stock_names));
    // One time in four a stock name, otherwise a name of the text, which makes uses meet other
    // declarations. Both picks may hit the same name, and then the text stays as it was.
    const std::string_view other = mutator_.below(4) == 0 ? pick(stock_names) : text_of(text_, pick(scanned_.names));
    return replace(pick(scanned_.names), other);
  }

  std::string swap_fixed() {
    if (scanned_.fixed.empty()) return swap_name();
    const Span span = pick(scanned_.fixed);
    const std::string_view old = text_of(text_, span);
    // The first group that has the token is used seven times in eight, else the search goes on.
    // `->` is in two groups: 7/8 for the first, 7/64 for the second, and 1/64 to get past both to
    // any fixed token.
    for (const auto& group : token_groups)
      if (std::ranges::find(group, old) != group.end() && mutator_.below(8) != 0)
        return replace(span, spaced(pick(group)));
    // Built at the first use and kept for later calls.
    static const std::vector<FixedToken> all_fixed = fixed_tokens();
    return replace(span, spaced(pick(all_fixed).text));
  }

  // Before a token, or at the end.
  std::size_t boundary() {
    const std::size_t token = mutator_.below(scanned_.all.size() + 1);
    return token == scanned_.all.size() ? text_.size() : scanned_.all[token].begin;
  }

  std::string splice(std::string_view phrase) {
    const std::size_t at = boundary();
    // An empty span replaces nothing, so this inserts.
    return replace({at, at}, spaced(phrase));
  }

  Span run_of_tokens(std::size_t most) {
    const std::size_t first = mutator_.below(scanned_.all.size());
    // Cuts the run off at the last token: of 10 tokens, a `first` of 8 and a draw of 3 give the
    // tokens 8 and 9. The span runs on to the end of the last one, with whatever lies between
    // them.
    const std::size_t last = std::min(scanned_.all.size() - 1, first + mutator_.below(most));
    return {scanned_.all[first].begin, scanned_.all[last].end};
  }

  // The blank keeps the tokens on either side from running together.
  std::string drop() { return replace(run_of_tokens(4), " "); }

  std::string copy() { return splice(text_of(text_, run_of_tokens(12))); }

  std::string bracket() {
    const Span span = run_of_tokens(6);
    const auto [open, close] = pick(brackets);
    return replace(span, std::string(open) + std::string(text_of(text_, span)) + std::string(close));
  }

  std::string literal() {
    if (scanned_.literals.empty()) return splice(pick(literals));
    return replace(pick(scanned_.literals), pick(literals));
  }

  std::string repeat() {
    const Span span = run_of_tokens(3);
    std::string copies;
    // Adds 2 to 61 copies behind the run, which itself stays. An opening bracket drawn alone thus
    // becomes up to 62 in a row, and an operator with its operand a long chain.
    for (std::size_t times = 2 + mutator_.below(60); times > 0; --times) copies += spaced(text_of(text_, span));
    return replace({span.end, span.end}, copies);
  }

  TokenMutator& mutator_;
  std::string_view text_;
  Scanned scanned_;
};

}  // namespace

std::string TokenMutator::mutate(std::string_view text, std::size_t max_size) {
  // An empty case has no job byte to split off, so it becomes a job alone.
  if (text.empty()) return std::string(1, static_cast<char>(below(256)));
  // Drawn once, before the attempts, so that all four share the same job.
  const char job = below(16) == 0 ? static_cast<char>(below(256)) : text.front();
  const std::string_view body = text.substr(1);
  for (int attempt = 0; attempt < 4; ++attempt) {
    Change change(*this, body);
    std::string result = job + (below(16) == 0 ? change.bytes() : change.make());
    // A text already over `max_size` may keep its length but not grow. A result too long is thrown
    // away and another edit drawn, as cutting it short could split a token.
    if (result.size() <= std::max(max_size, text.size())) return result;
  }
  // After four results too long the case comes back unchanged, with its own job byte even if
  // another was drawn.
  return std::string(text);
}

}  // namespace vek
