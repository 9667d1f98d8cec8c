#include "ScriptRunEntry.h"

#include <string>

#include "app/LevelCommands.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"

namespace sp::fuzz {
namespace {

// Thrown from the frame-end hook (which the engine calls unguarded) at the end of the frame that
// passes the game-time bound; it leaves the frame loop and ends the run.
struct GameTimeSpent {};

}  // namespace

void RunScriptText(std::string_view text) {
  CommandLine cl;
  cl.headless = true;
  cl.dataDir = STORYPICK_DATA_DIR;
  std::vector<ScriptCommand> commands;
  std::unique_ptr<Session> session;
  try {
    commands = ParseScript(std::string(text));
    session = Session::Open(cl);
  } catch (const ScriptError&) {
    return;  // exit 2
  } catch (const StartupError&) {
    return;  // exit 2
  }
  Engine& engine = session->engine();
  engine.trace().SetOutput([](const std::string&) {});
  engine.SetFrameEndHook([&engine] {
    if (engine.clock().time > kMaxRunGameSeconds) throw GameTimeSpent{};
  });
  ScriptRunner runner(engine);
  AddLevelCommands(runner);
  try {
    for (const auto& c : commands) runner.Execute(c);
  } catch (const CommandFailed&) {
    // exit 1
  } catch (const GameTimeSpent&) {
  }
}

}  // namespace sp::fuzz
