#include "support/faithful_printing.h"

#include <algorithm>
#include <set>
#include <vector>

#include "grammar/scanner.h"

namespace vek {
namespace {

struct Comment {
  std::string text;  // without white space
  std::size_t tokens_before;
};

struct Content {
  std::vector<std::string> tokens;
  std::vector<Comment> comments;
  std::size_t places = 0;  // the tokens so far that a comment can stand after: not closing brackets
};

std::vector<Token> scan(std::string_view text) {
  std::vector<Token> tokens;
  Scanner scanner(text);
  do tokens.push_back(scanner.scan_token());
  while (tokens.back().kind != TokenKind::end_of_file);
  return tokens;
}

// Printing adds brackets by precedence and drops those around a theory form, such as (in C |- e). That they enclose
// the same terms is for a comparison of the terms to tell.
bool is_round_bracket(const Token& token) { return token.text == "(" || token.text == ")"; }

// An own-line comment before a closing bracket is printed after it, and so after all of `]|]` or `} |}`.
bool is_closing_bracket(const Token& token) {
  return token.text == "]" || token.text == "}" || token.text == "|}" || token.text == "|]" || token.text == ".>";
}

std::string meaning(const Token& token) {
  if (token.kind == TokenKind::char_literal) return "character " + std::to_string(token.code);
  if (token.kind == TokenKind::file_path)
    return std::string(token.text.substr(0, token.text.find('.', token.text.rfind('/'))));
  return std::string(token.text);
}

std::size_t comment_length(std::string_view gap) {
  if (gap.starts_with("--")) return std::min(gap.find('\n'), gap.size());
  std::size_t length = 2;
  for (int depth = 1; depth > 0 && length < gap.size();) {
    const int change = (gap.substr(length, 2) == "/*") - (gap.substr(length, 2) == "*/");
    depth += change;
    length += change == 0 ? 1 : 2;
  }
  return length;
}

void add_comments(Content& content, std::string_view gap) {
  constexpr std::string_view white_space = " \t\n";
  for (std::size_t start = 0; (start = gap.find_first_not_of(white_space, start)) != std::string_view::npos;) {
    std::string text(gap.substr(start, comment_length(gap.substr(start))));
    start += text.size();
    std::erase_if(text, [&](char c) { return white_space.find(c) != std::string_view::npos; });
    content.comments.push_back({text, content.places});
  }
}

Content content_of(std::string_view file) {
  std::string text(file.substr(0, file.find('\x1a')));
  std::erase(text, '\r');
  const std::vector<Token> tokens = scan(text);
  Content content;
  const std::string_view all(text);
  std::size_t gap = 0;
  for (const Token& token : tokens) {
    const auto begin = static_cast<std::size_t>(token.text.data() - all.data());
    add_comments(content, all.substr(gap, begin - gap));
    if (!is_round_bracket(token)) content.tokens.push_back(meaning(token));
    if (!is_round_bracket(token) && !is_closing_bracket(token)) ++content.places;
    gap = begin + token.text.size();
  }
  return content;
}

std::optional<std::string> token_fault(const Content& source, const Content& output) {
  const auto [wanted, found] = std::ranges::mismatch(source.tokens, output.tokens);
  if (wanted == source.tokens.end() || found == output.tokens.end()) return std::nullopt;  // both end in the empty one
  return "token " + std::to_string(wanted - source.tokens.begin()) + " is `" + *found + "`, not `" + *wanted + "`";
}

// A `--` may begin a comment or continue one, so both readings are followed until one of them fails.
std::optional<std::string> comment_fault(const Content& source, const Content& output) {
  std::string wanted;
  std::vector<std::size_t> tokens_before;
  for (const Comment& comment : source.comments) {
    wanted += comment.text;
    tokens_before.resize(wanted.size(), comment.tokens_before);
  }
  std::set<std::size_t> ends{0};
  for (const Comment& comment : output.comments) {
    std::set<std::size_t> next;
    const auto follow = [&](std::size_t end, std::string_view text) {
      if (wanted.compare(end, text.size(), text) == 0 &&
          (text.empty() || comment.tokens_before - tokens_before[end] <= 1))
        next.insert(end + text.size());
    };
    for (std::size_t end : ends) {
      follow(end, comment.text);
      if (comment.text.starts_with("--")) follow(end, std::string_view(comment.text).substr(2));
    }
    if (next.empty()) return "the comment `" + comment.text + "` is changed or out of place";
    ends = next;
  }
  if (ends.contains(wanted.size())) return std::nullopt;
  return "the comments from `" + wanted.substr(*ends.rbegin(), 20) + "` on are lost";
}

}  // namespace

std::optional<std::string> printing_fault(std::string_view source, std::string_view output) {
  const Content before = content_of(source);
  const Content after = content_of(output);
  const auto fault = token_fault(before, after);
  return fault ? fault : comment_fault(before, after);
}

}  // namespace vek
