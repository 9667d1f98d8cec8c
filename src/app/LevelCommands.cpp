#include "app/LevelCommands.h"

#include "app/ScriptRunner.h"

namespace sp {

void AddLevelCommands(ScriptRunner&) {}

void Autoplay(ScriptRunner&, int) { throw CommandFailed("autoplay needs level play"); }

}  // namespace sp
