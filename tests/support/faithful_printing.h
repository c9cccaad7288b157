// What pretty printing must keep of every module, checked without an expected text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vek {

// What `output` has lost or changed of `source`, which parses; nothing if it is faithful. That means:
// - It has the same tokens. A character literal counts by its code and a path by its directory and module name; round
//   brackets do not count, since printing adds some and drops others.
// - It has the same comments in the same order, apart from white space and the `--` that continues a cut comment, and
//   none has moved past more than one token but closing brackets.
std::optional<std::string> printing_fault(std::string_view source, std::string_view output);

}  // namespace vek
