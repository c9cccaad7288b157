/*
 * Measures the processor time and peak heap growth of a stretch of code and holds them against
 * limits that grow with the input. The allocator hooks keep a process-wide count of live bytes and
 * its highest value; a meter notes the clock and the count when built, sets the peak back to that
 * count, and takes differences in `stop`. The peak is shared, so a second meter built before the
 * first has stopped resets what the first is still to read.
 */
#include "run_cost.h"

#include <algorithm>
#include <atomic>
#include <ctime>

// The allocator hooks of the sanitizers, by their own names; both are absent from a build without one.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                              void (*on_free)(const volatile void*)) __attribute__((weak));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer) __attribute__((weak));
}
// NOLINTEND(bugprone-reserved-identifier)

namespace vek {
namespace {

// The hooks are plain functions, called on the run's own thread too: so these two counters are global.
std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

void on_malloc(const volatile void* /*pointer*/, std::size_t size) {
  const std::size_t now = allocated.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads `seen`, so the loop ends once another thread has stored a higher
  // peak: with `now` 150 and `seen` 100, a peak of 170 set meanwhile is left alone.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void on_free(const volatile void* pointer) {
  if (pointer != nullptr) allocated.fetch_sub(__sanitizer_get_allocated_size(pointer), std::memory_order_relaxed);
}

bool hooks_installed() {
  // The null tests must come before the call, as a weak function that is absent has a null
  // address. Being static, the result is worked out once, so the hooks are not installed again for
  // each meter.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                __sanitizer_get_allocated_size != nullptr &&
                                __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
  return installed;
}

double processor_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr double mib = 1024.0 * 1024.0;

}  // namespace

CostMeter::CostMeter() : start_seconds_(processor_seconds()), start_bytes_(allocated.load()) {
  if (hooks_installed()) peak.store(start_bytes_);
}

RunCost CostMeter::stop(std::size_t output_bytes) const {
  const std::size_t most = peak.load();
  // The sizes are unsigned: taking off at most `most` gives 0 rather than a wrapped, huge number.
  return {processor_seconds() - start_seconds_, most - std::min(most, start_bytes_), output_bytes};
}

std::optional<std::string> excess_cost(const RunCost& cost, std::size_t input_bytes) {
  const auto size = static_cast<double>(input_bytes);
  const auto output = static_cast<double>(cost.output_bytes);
  const double most_seconds = 0.1 + size * 10e-6 + output * 2e-6;
  const double most_bytes = 32 * mib + size * 2048 + output * 400;
  // For 1,000 bytes of input this is 65,536 + 600,000 + 16,000,000, some 16.7 MB; the square is
  // taken in double, so it cannot wrap.
  const double most_output = 64 * 1024 + size * 600 + size * size * 16;
  const std::string input = " for " + std::to_string(input_bytes) + " bytes of input";
  if (cost.seconds > most_seconds) return "too slow: " + std::to_string(cost.seconds) + " s" + input;
  if (static_cast<double>(cost.peak_bytes) > most_bytes)
    return "too much memory: " + std::to_string(static_cast<double>(cost.peak_bytes) / mib) + " MiB" + input;
  if (static_cast<double>(cost.output_bytes) > most_output)
    return "too much output: " + std::to_string(cost.output_bytes) + " bytes" + input;
  return std::nullopt;
}

}  // namespace vek
