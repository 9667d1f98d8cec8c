#pragma once
#include <string_view>

namespace sp::fuzz {

// Loads `text` as a data file of a copy of the game's data, the way the executable loads its data:
// once as the template "fuzz/Input" and once as the scene "FuzzInput" (built and woken for one
// frame). Bad data is refused quietly (a data error, exit 2 for the executable); anything else that
// escapes, or a crash, is a fault.
void LoadDataFile(std::string_view text);

}  // namespace sp::fuzz
