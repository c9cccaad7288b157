/*
 * Builds each message in a large buffer that goes to its stream when the message is destroyed or
 * the buffer is full. The buffer passes from one message to the next through a spare slot, and
 * trials send their errors to a stream that drops them but still count them apart.
 */
#include "support/diagnostics.h"

#include <string>

#include "support/failure.h"

namespace vek {
namespace {

std::string generated(int count, std::string_view noun) {
  return "vekck completed: " + std::to_string(count) + ' ' + std::string(noun) + (count == 1 ? "" : "s") +
         " generated\n";
}

}  // namespace

// Moving the spare out leaves it null, so a message begun while this one lives allocates its own
// buffer.
Message::Buffer::Buffer(std::ostream& err, Chunk& spare)
    : err_(err), spare_(spare), chunk_(spare ? std::move(spare) : std::make_unique_for_overwrite<char[]>(chunk_size)) {
  setp(chunk_.get(), chunk_.get() + chunk_size);
}

// Where a message written while this one was built has left its buffer already, this one's is given back.
Message::Buffer::~Buffer() {
  if (!spare_) spare_ = std::move(chunk_);
}

void Message::Buffer::write_out() {
  err_.write(pbase(), pptr() - pbase());
  setp(chunk_.get(), chunk_.get() + chunk_size);
}

Message::Buffer::int_type Message::Buffer::overflow(int_type next) {
  write_out();
  // The buffer was full, so `next` has no place until it is written out. At end of file there is
  // no character to store, and `not_eof` keeps the result from meaning failure.
  if (!traits_type::eq_int_type(next, traits_type::eof())) sputc(traits_type::to_char_type(next));
  return traits_type::not_eof(next);
}

Message::Message(std::ostream& err, const PositionTable& positions, std::string_view start, Chunk& spare)
    : positions_(positions), buffer_(err, spare) {
  text_ << start;
}

Message::~Message() {
  text_ << '\n';
  buffer_.write_out();
}

Message Diagnostics::error(Pos pos) {
  if (trials_ > 0) {
    ++trial_errors_;
    return {discarded_, positions_, "", spare_chunk_};
  }
  ++error_count_;
  return {err_, positions_, positions_.position_text(pos), spare_chunk_};
}

Message Diagnostics::note() { return {err_, positions_, "", spare_chunk_}; }

void Diagnostics::report_fatal_at(Pos pos, std::string_view text) const {
  throw FatalError(positions_.position_text(pos) + std::string(text), 1);
}

void Diagnostics::begin_confidence_condition(Pos pos, std::string& text) {
  ++cc_count_;
  positions_.append_position_text(text, pos);
  text += "CC:\n";
}

// `trial_errors_` is never reset, so an error in a nested trial also fails the one around it.
Trial::Trial(Diagnostics& diagnostics) : diagnostics_(diagnostics), errors_before_(diagnostics.trial_errors_) {
  ++diagnostics_.trials_;
}

Trial::~Trial() { --diagnostics_.trials_; }

void Diagnostics::print_summary(CcMode mode) const {
  if (errors_reported())
    err_ << generated(error_count_, "error message");
  else if (mode == CcMode::none)
    err_ << "vekck completed with no errors\n";
  else
    out_ << generated(cc_count_, "confidence condition");
}

}  // namespace vek
