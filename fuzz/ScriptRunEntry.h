#pragma once
#include <string_view>

namespace sp::fuzz {

// At most this much game time per run, so that every script ends.
constexpr double kMaxRunGameSeconds = 60;

// Runs `text` as a headless script over the game's data, as `storypick --headless --script` does,
// stopping once kMaxRunGameSeconds of game time have passed. A bad line, bad start-up or a failed
// command (exit 1 or 2 for the executable) ends the run quietly; anything else that escapes, or a
// crash, is a fault.
void RunScriptText(std::string_view text);

}  // namespace sp::fuzz
