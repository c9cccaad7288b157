#include "support/ident.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <ostream>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace vek {
namespace {

template <class Word>
std::uint64_t load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

constexpr std::uint64_t odd_multiplier = 0x9E3779B97F4A7C15U;

// A product's high bits depend on all the bits of its factors; the shift brings them down for the next round.
std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * odd_multiplier;
  return hash ^ hash >> 32;
}

// Of a text that is not empty, a word at a time. The last word overlaps the one before it, and a text shorter than a
// word is read as two halves that may overlap, or as its first, middle and last bytes: no byte is read one by one.
// Inline, as the lookup of every identifier begins with it.
inline std::uint32_t hash_of(std::string_view text) {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t hash = size * odd_multiplier;
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) hash = mix(hash, load<std::uint64_t>(bytes + at));
    hash = mix(hash, load<std::uint64_t>(bytes + size - 8));
  } else if (size >= 4) {
    hash = mix(hash, load<std::uint32_t>(bytes) << 32 | load<std::uint32_t>(bytes + size - 4));
  } else {
    hash = mix(hash, load<std::uint8_t>(bytes) << 16 | load<std::uint8_t>(bytes + size / 2) << 8 |
                         load<std::uint8_t>(bytes + size - 1));
  }
  return static_cast<std::uint32_t>(hash * odd_multiplier >> 32);
}

// Whether two texts of the same size, not empty, have the same bytes, read as the hash reads them. Nearly every
// identifier is shorter than two words, and a call to compare them would cost more than the compare; it would also
// make the lookup save registers for it.
bool same_bytes(const char* left, const char* right, std::size_t size) {
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8)
      if (load<std::uint64_t>(left + at) != load<std::uint64_t>(right + at)) return false;
    return load<std::uint64_t>(left + size - 8) == load<std::uint64_t>(right + size - 8);
  }
  if (size >= 4)
    return load<std::uint32_t>(left) == load<std::uint32_t>(right) &&
           load<std::uint32_t>(left + size - 4) == load<std::uint32_t>(right + size - 4);
  return left[0] == right[0] && left[size / 2] == right[size / 2] && left[size - 1] == right[size - 1];
}

// A text as the table keeps it: its hash and its length, then its characters.
class StoredText {
 public:
  std::uint32_t hash() const { return hash_; }
  std::string_view text() const { return {reinterpret_cast<const char*>(this + 1), length_}; }
  bool holds(std::string_view text) const {
    return length_ == text.size() && same_bytes(text.data(), reinterpret_cast<const char*>(this + 1), text.size());
  }

  static const StoredText* copy(std::pmr::memory_resource& store, std::string_view text, std::uint32_t hash) {
    void* memory = store.allocate(sizeof(StoredText) + text.size(), alignof(StoredText));
    auto* stored = new (memory) StoredText(hash, static_cast<std::uint32_t>(text.size()));
    std::ranges::copy(text, reinterpret_cast<char*>(stored + 1));
    return stored;
  }

 private:
  StoredText(std::uint32_t hash, std::uint32_t length) : hash_(hash), length_(length) {}

  std::uint32_t hash_;
  std::uint32_t length_;
};

// An open-addressed hash table over the texts, which are numbered in the order of their arrival. A slot holds the
// number of a text, and beside it is a byte that is 0 where the slot is free and else holds the top bits of the hash of
// its text: a probe reads the small array of these bytes, which stays in the cache, and a slot and its text only where
// its byte matches. So the lookup of a new text, the most that misses the cache, reads neither.
//
// The table starts empty and is made by the first text, or the first room made for texts, so that it needs no guard
// that is made on first use: a known text is found by a path that calls nothing, and so saves no register.
class IdentTable {
 public:
  Ident intern(std::string_view text) {
    if (text.empty()) return {};
    if (tags_.empty()) return intern_first(text);
    const std::uint32_t hash = hash_of(text);
    const std::uint8_t tag = tag_of(hash);
    for (std::size_t i = hash;; ++i) {
      const std::size_t at = i & (tags_.size() - 1);
      if (tags_[at] == 0) return add(at, hash, text);
      if (tags_[at] == tag && texts_[slots_[at]]->holds(text)) return Ident(slots_[at]);
    }
  }

  std::string_view text(Ident ident) const { return ident.number() == 0 ? "" : texts_[ident.number()]->text(); }

  // Room for this many texts more, made at once: a table that grows step by step writes its slots anew at each step,
  // on fresh pages.
  void make_room(std::size_t more_texts) {
    if (tags_.empty()) start();
    const std::size_t texts = texts_.size() + more_texts;
    if (texts > texts_.capacity()) texts_.reserve(std::max(texts, 2 * texts_.capacity()));
    std::size_t slot_count = slots_.size();
    while (too_full(texts, slot_count)) slot_count *= 2;
    if (slot_count > slots_.size()) rehash(slot_count);
  }

 private:
  static std::uint8_t tag_of(std::uint32_t hash) { return static_cast<std::uint8_t>(0x80 | hash >> 25); }
  static bool too_full(std::size_t texts, std::size_t slot_count) { return 4 * texts > 3 * slot_count; }

  void start() {
    store_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
    texts_.push_back(nullptr);  // the empty text has no number of its own
    tags_.assign(1024, 0);
    slots_.assign(1024, 0);
  }

  [[gnu::noinline]] Ident intern_first(std::string_view text) {
    start();
    return intern(text);
  }

  // A new text, at the free slot that its lookup found; a text is read far more often than it is new.
  [[gnu::noinline]] Ident add(std::size_t at, std::uint32_t hash, std::string_view text) {
    const auto number = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(StoredText::copy(*store_, text, hash));
    tags_[at] = tag_of(hash);
    slots_[at] = number;
    if (too_full(texts_.size(), slots_.size())) rehash(2 * slots_.size());
    return Ident(number);
  }

  // The texts are read in the order of their numbers, which is the order of the store: a walk through the old slots
  // would jump from text to text.
  void rehash(std::size_t slot_count) {
    tags_.assign(slot_count, 0);
    slots_.assign(slot_count, 0);
    for (std::uint32_t number = 1; number < texts_.size(); ++number) {
      const std::uint32_t hash = texts_[number]->hash();
      std::size_t at = hash;
      while (tags_[at &= slots_.size() - 1] != 0) ++at;
      tags_[at] = tag_of(hash);
      slots_[at] = number;
    }
  }

  std::unique_ptr<std::pmr::memory_resource> store_;
  std::vector<const StoredText*> texts_;  // by number
  std::vector<std::uint8_t> tags_;
  std::vector<std::uint32_t> slots_;
};

constinit IdentTable ident_table;

}  // namespace

std::string_view Ident::text() const { return ident_table.text(*this); }

Ident intern_text(std::string_view text) { return ident_table.intern(text); }

void make_room_for_identifiers(std::size_t count) { ident_table.make_room(count); }

Ident numbered_name(std::string_view stem, int number) {
  return intern_text(std::string(stem) + std::to_string(number) + '_');
}

std::ostream& operator<<(std::ostream& out, Ident ident) { return out << ident.text(); }

}  // namespace vek
