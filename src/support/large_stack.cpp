/*
 * Runs the work on a thread whose stack is mapped here and joins that thread before going on, so
 * one Call in the caller's frame can carry the work in and an exception out. Sizes are tried from
 * the wanted one downwards, halved whenever the mapping, its guard or the thread is refused. Once
 * the work has started it is never run again, even if it throws.
 */
#include "support/large_stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <exception>
#include <new>

namespace vek {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

struct Call {
  FunctionRef<void(std::size_t)> work;
  std::size_t stack_size;
  std::exception_ptr failure{};
};

void* make_call(void* argument) {
  Call& call = *static_cast<Call*>(argument);
  try {
    call.work(call.stack_size);
  } catch (...) {
    // An exception must not leave a thread's start function, so it waits here until the caller has
    // joined.
    call.failure = std::current_exception();
  }
  return nullptr;
}

// Under `ulimit -v` or `ulimit -d`, most of what is allowed must be left for the terms.
std::size_t wanted_size() {
  rlim_t size = (sizeof(void*) < 8 ? 256 : 2048) * mebibyte;
  for (const auto resource : {RLIMIT_AS, RLIMIT_DATA})
    if (rlimit limit{}; getrlimit(resource, &limit) == 0) size = std::min(size, limit.rlim_cur / 4);
  // A limit of 1 GiB gives 256 MiB; one below 8 MiB gives less than the 2 MiB that the caller's
  // loop accepts.
  return size / mebibyte * mebibyte;
}

bool call_in_thread(Call& call, void* stack) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_t thread{};
  const bool started = pthread_attr_setstack(&attributes, stack, call.stack_size) == 0 &&
                       pthread_create(&thread, &attributes, make_call, &call) == 0;
  pthread_attr_destroy(&attributes);
  if (started) pthread_join(thread, nullptr);
  return started;
}

// False if the system refuses a stack of this size.
bool try_call(Call& call) {
  constexpr std::size_t guard_size = mebibyte / 16;
  void* stack =
      mmap(nullptr, call.stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (stack == MAP_FAILED) return false;
  // The stack grows down, so the guard takes its lowest addresses: running over faults instead of
  // writing into other memory.
  const bool called = mprotect(stack, guard_size, PROT_NONE) == 0 && call_in_thread(call, stack);
  munmap(stack, call.stack_size);
  return called;
}

}  // namespace

void on_large_stack(FunctionRef<void(std::size_t)> work) {
  for (Call call{work, wanted_size()}; call.stack_size >= 2 * mebibyte; call.stack_size /= 2) {
    if (!try_call(call)) continue;
    if (call.failure) std::rethrow_exception(call.failure);
    return;
  }
  throw std::bad_alloc();
}

}  // namespace vek
