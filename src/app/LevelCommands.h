#pragma once

namespace sp {

class ScriptRunner;

// The game's own script commands: "answer right|wrong".
void AddLevelCommands(ScriptRunner& runner);
// Plays as a player who always answers right: Play on the home screen, each question, and each
// victory dialog's next button once it appears, through `levels` won levels (0: until the end
// screen opens). It only taps; the game itself stores progress and loads scenes.
void Autoplay(ScriptRunner& runner, int levels);

}  // namespace sp
