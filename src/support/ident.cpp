#include "support/ident.h"

#include <algorithm>
#include <memory_resource>
#include <ostream>
#include <string>
#include <vector>

namespace vek {
namespace {

// An open-addressed hash table over the texts, which are numbered in the order of their arrival.
class IdentTable {
 public:
  Ident intern(std::string_view text) {
    if (text.empty()) return {};
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
    Slot& slot = slot_for(hash, text);
    if (slot.number != 0) return Ident(slot.number);

    const Ident ident(static_cast<std::uint32_t>(texts_.size()));
    slot = {hash, ident.number()};
    texts_.push_back(copy_of(text));
    if (2 * texts_.size() > slots_.size()) grow();
    return ident;
  }

  std::string_view text(Ident ident) const { return texts_[ident.number()]; }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t number = 0;  // 0, the number of the empty text, marks a free slot
  };

  // The slot that holds the text, or the free one where it belongs.
  Slot& slot_for(std::uint32_t hash, std::string_view text) {
    for (std::size_t i = hash;; ++i) {
      Slot& slot = slots_[i & (slots_.size() - 1)];
      if (slot.number == 0 || (slot.hash == hash && texts_[slot.number] == text)) return slot;
    }
  }

  void grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    for (const Slot slot : old)
      if (slot.number != 0) slot_for(slot.hash, texts_[slot.number]) = slot;
  }

  std::string_view copy_of(std::string_view text) {
    auto* copy = static_cast<char*>(store_.allocate(text.size(), 1));
    std::ranges::copy(text, copy);
    return {copy, text.size()};
  }

  std::pmr::monotonic_buffer_resource store_;
  std::vector<std::string_view> texts_{""};
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
};

IdentTable& ident_table() {
  static IdentTable table;
  return table;
}

}  // namespace

std::string_view Ident::text() const { return ident_table().text(*this); }

Ident intern_text(std::string_view text) { return ident_table().intern(text); }

Ident numbered_name(std::string_view stem, int number) {
  return intern_text(std::string(stem) + std::to_string(number) + '_');
}

std::ostream& operator<<(std::ostream& out, Ident ident) { return out << ident.text(); }

}  // namespace vek
