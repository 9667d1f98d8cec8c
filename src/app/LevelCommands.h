#pragma once

namespace sp {

class ScriptRunner;

// The game's own script commands: "answer right|wrong".
void AddLevelCommands(ScriptRunner& runner);
// Plays on from the current level, answering right, through `levels` levels (0: to the last).
void Autoplay(ScriptRunner& runner, int levels);

}  // namespace sp
