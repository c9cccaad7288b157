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

Message::Message(std::ostream& err, const PositionTable& positions, std::string_view start)
    : err_(err), positions_(positions) {
  text_ << start;
}

Message::~Message() {
  text_ << '\n';
  err_ << text_.view();
}

Message Diagnostics::error(Pos pos) {
  if (trials_ > 0) {
    ++trial_errors_;
    return {discarded_, positions_, ""};
  }
  ++error_count_;
  return {err_, positions_, positions_.position_text(pos)};
}

Message Diagnostics::note() { return {err_, positions_, ""}; }

void Diagnostics::report_fatal_at(Pos pos, std::string_view text) const {
  throw FatalError(positions_.position_text(pos) + std::string(text), 1);
}

void Diagnostics::begin_confidence_condition(Pos pos) {
  ++cc_count_;
  out_ << positions_.position_text(pos) << "CC:\n";
}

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
