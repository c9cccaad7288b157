// Everything that a run says: error messages, progress lines, confidence conditions and the summary.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "support/options.h"
#include "support/position.h"

namespace vek {

// One message for standard error, written with its newline when the statement that builds it ends:
//   diagnostics.error(pos) << "Object " << name << " also defined at " << other->position;
// A message longer than its buffer, such as a list of long alternatives, is written in parts as it is built.
class Message {
 public:
  using Chunk = std::unique_ptr<char[]>;

  // The message takes the buffer in `spare`, if there is one, and leaves its own there once it is written: a run may
  // write millions of short messages, and a buffer of their own would cost each as much as the longest.
  Message(std::ostream& err, const PositionTable& positions, std::string_view start, Chunk& spare);
  ~Message();
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

  template <class Piece>
  Message& operator<<(const Piece& piece) {
    text_ << piece;
    return *this;
  }
  Message& operator<<(Pos pos) { return *this << positions_.position_text(pos); }

 private:
  class Buffer final : public std::streambuf {
   public:
    Buffer(std::ostream& err, Chunk& spare);
    ~Buffer() override;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    void write_out();

   protected:
    int_type overflow(int_type next) override;

   private:
    static constexpr std::size_t chunk_size = std::size_t{1} << 16;

    std::ostream& err_;
    Chunk& spare_;
    Chunk chunk_;  // not in the frame: a deep recursion may hold a message in every frame
  };

  const PositionTable& positions_;
  Buffer buffer_;
  std::ostream text_{&buffer_};
};

class Diagnostics {
 public:
  Diagnostics(const PositionTable& positions, std::ostream& out, std::ostream& err)
      : positions_(positions), out_(out), err_(err) {}

  // A counted error. The run goes on. While a `Trial` lasts, it is neither written nor counted.
  Message error(Pos pos);

  // A line without a position, which is not counted: "Checking A ... ".
  Message note();

  // A lexical or syntax error, which ends the run with status 1.
  [[noreturn]] void report_fatal_at(Pos pos, std::string_view text) const;

  // Counts a condition and appends its heading to the text, which the caller writes with the rest on `out()`.
  void begin_confidence_condition(Pos pos, std::string& text);

  void print_summary(CcMode mode) const;

  // Those of trials too, so that a rule that compares the count before and after a check sees every error.
  int error_count() const { return error_count_ + trial_errors_; }
  bool errors_reported() const { return error_count_ > 0; }
  const PositionTable& positions() const { return positions_; }
  std::ostream& out() const { return out_; }

 private:
  friend class Trial;

  const PositionTable& positions_;
  std::ostream& out_;
  std::ostream& err_;
  std::ostream discarded_{nullptr};
  Message::Chunk spare_chunk_;
  int error_count_ = 0;
  int cc_count_ = 0;
  int trials_ = 0;
  int trial_errors_ = 0;
};

// Whether a check would pass, where its messages are not wanted: the conditions of an index that the check skips,
// as true in R[true].B.x, take it as written if it would not pass.
class Trial {
 public:
  explicit Trial(Diagnostics& diagnostics);
  ~Trial();
  Trial(const Trial&) = delete;
  Trial& operator=(const Trial&) = delete;

  bool passed() const { return diagnostics_.trial_errors_ == errors_before_; }

 private:
  Diagnostics& diagnostics_;
  int errors_before_;
};

}  // namespace vek
