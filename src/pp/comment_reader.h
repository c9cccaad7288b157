// Follows the texts of a module's boxes through its source, and cuts the comments between them into pieces.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "pp/box.h"

namespace vek {

// The reader goes by tokens, so it stays in step where a box spells a token differently, adds brackets or drops them.
class CommentReader {
 public:
  // The source has been parsed, and outlives the pieces.
  CommentReader(std::string_view source, int line_length);

  // The pieces of the comments before the first token.
  Boxes leading_comments();

  // Reads over the tokens that the text spells, and gives the pieces of the comments between them and the next token.
  Boxes skip_source_token(std::string_view text);

  // The tokens of a text such as "()" or "lib/M", if the source has a comment among them. Otherwise none.
  Boxes tokens_parted_by_comments(std::string_view text) const;

 private:
  std::size_t tokens_spelled_by(std::string_view text) const;
  std::string_view gap_before(std::size_t token) const;

  bool peek_comment_start();
  Boxes read_comments();
  void read_line_comment(ListBuilder<Box>& pieces);
  void read_block_comment(ListBuilder<Box>& pieces);
  std::size_t block_piece_length(int& depth) const;

  std::string_view source_;
  std::vector<std::string_view> tokens_;  // those that the boxes keep
  std::size_t budget_;                    // the length from which a piece is cut at the next chance
  std::size_t next_token_ = 0;
  std::string_view gap_;  // what is unread of the text before that token
  bool comment_newline_seen_ = false;
};

}  // namespace vek
