#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ident.h"

namespace vek {
namespace {

TEST(Identifiers, AreTheSameExactlyForTheSameBytes) {
  EXPECT_EQ(intern_text("stack"), intern_text(std::string("sta") + "ck"));
  EXPECT_NE(intern_text("stack"), intern_text("Stack"));
  // Equal in length and in their first, middle and last bytes, or differing only in length.
  EXPECT_NE(intern_text("abc"), intern_text("axc"));
  EXPECT_NE(intern_text("10"), intern_text("101"));
  EXPECT_NE(intern_text("abcdefgh"), intern_text(std::string_view("abcdefgh\0", 9)));
  EXPECT_EQ(intern_text(""), Ident());
  EXPECT_EQ(Ident().text(), "");
}

// Texts of one length that differ in one byte only, at every place, for each length that is compared by whole words,
// up to five of them: enough texts that many share a slot's mark and are told apart by their bytes.
TEST(Identifiers, DifferInAnyOneByte) {
  std::vector<std::string> texts;
  for (std::size_t length = 1; length <= 40; ++length)
    for (std::size_t at = 0; at < length; ++at)
      for (char c = 'A'; c <= 'z'; ++c) texts.push_back(std::string(length, '_').replace(at, 1, 1, c));
  for (const std::string& text : texts) ASSERT_EQ(intern_text(text).text(), text);
}

// Texts of every length up to three words and beyond, numerous enough to make the table grow many times.
TEST(Identifiers, KeepTheirTextsAndNumbersAsTheTableGrows) {
  std::vector<std::string> texts;
  for (int i = 0; i < 60'000; ++i) {
    std::string text = std::string("v").append(std::to_string(i));
    texts.push_back(text.append(static_cast<std::size_t>(i % 26), static_cast<char>('a' + i % 7)));
  }
  texts.push_back(std::string(1000, '\xe9'));

  std::vector<Ident> idents;
  idents.reserve(texts.size());
  for (const std::string& text : texts) idents.push_back(intern_text(text));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(intern_text(texts[i]), idents[i]) << texts[i];
    ASSERT_EQ(idents[i].text(), texts[i]);
  }
}

// Room made ahead for many texts moves every text known so far to a larger table, and the texts that come after it
// fill that table past the room made.
TEST(Identifiers, KeepTheirTextsAndNumbersWhenRoomIsMadeAhead) {
  std::vector<std::string> texts;
  std::vector<Ident> idents;
  for (int i = 0; i < 30'000; ++i) {
    if (i % 10'000 == 0) make_room_for_identifiers(5'000 * static_cast<std::size_t>(i / 10'000));
    texts.push_back(std::string("room").append(std::to_string(i)));
    idents.push_back(intern_text(texts.back()));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(intern_text(texts[i]), idents[i]) << texts[i];
    ASSERT_EQ(idents[i].text(), texts[i]);
  }
}

}  // namespace
}  // namespace vek
