// A stack on which every pass can simply recurse over a term, however deep the parser lets it be.
#pragma once

#include <cstddef>

#include "support/function_ref.h"

namespace vek {

// Calls `work` with the size in bytes of the stack that it is on, and waits for it. What it throws is thrown on. The
// stack is as large as the system grants, up to 2 GiB; only the part that is used takes memory.
void on_large_stack(FunctionRef<void(std::size_t)> work);

}  // namespace vek
