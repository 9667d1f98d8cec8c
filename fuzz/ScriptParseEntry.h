#pragma once
#include <string_view>

namespace sp::fuzz {

// Parses `text` as a whole script. A line error (exit 2 for the executable) is refused quietly;
// anything else that escapes, or a crash, is a fault.
void ParseScriptText(std::string_view text);

}  // namespace sp::fuzz
