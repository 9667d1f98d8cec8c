#include "app/LevelCommands.h"

#include "app/ScriptRunner.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/MenuManager.h"
#include "level/OptionController.h"
#include "platform/timeline/TimelinePlayer.h"
#include "startup/UnityRemoteConfig.h"
#include "ui/MainMenu.h"

namespace sp {
namespace {
constexpr double kMaxSecondsPerLevel = 600;
constexpr double kMaxLaunchSeconds = 60;

const char* kAnswerTarget[] = {"", "OnOptBtn1Click", "OnOptBtn2Click"};

void Answer(ScriptRunner& runner, bool right) {
  LevelManager* level = LevelManager::instance.get();
  if (!level) throw CommandFailed("answer: no level is playing");
  const auto correct = level->RightAnswer("answer");
  if (!correct)
    throw CommandFailed("answer: question " + std::to_string(level->currentSubLevel) + " has no right answer (1 or 2) in the level");
  const int button = right ? *correct : 3 - *correct;
  runner.Press(kAnswerTarget[button]);
}

// A question waits: the option panel is shown and the level's timeline paused on it.
bool Asking() {
  GameManager* game = GameManager::instance.get();
  if (!game) return false;
  const OptionController* panel = game->optionController.get();
  const TimelinePlayer* timeline = game->currentTimelinePlayer.get();
  return panel && panel->gameObject().activeInHierarchy() && timeline && timeline->paused();
}

// The victory dialog stands in the scene.
bool Won(Engine& engine) {
  const MenuManager* menu = MenuManager::instance.get();
  if (!menu || !menu->gameClearPanel) return false;
  const auto& root = menu->gameClearPanel->root;
  return root.contains("name") && root["name"].is_string() && engine.Find(root["name"].get<std::string>()) != nullptr;
}
}  // namespace

void AddLevelCommands(ScriptRunner& runner) {
  runner.AddExtension([](ScriptRunner& r, const ScriptCommand& c) {
    if (c.verb != "answer") return false;
    Answer(r, c.words[0] == "right");
    return true;
  });
}

void Autoplay(ScriptRunner& runner, int levels) {
  Engine& engine = runner.engine();
  runner.RunFrames(1);  // the first scene opens
  // The loading scene moves on by itself once the remote configuration is in.
  const std::string first = engine.activeSceneName();
  if (!engine.FindObjectsOfType<UnityRemoteConfig>().empty() &&
      !runner.RunUntil([&] { return engine.activeSceneName() != first; }, kMaxLaunchSeconds))
    throw CommandFailed("autoplay: the launch did not leave the loading scene within 60 s");
  // From the home screen, on as the player goes: Play starts the highest unlocked level.
  if (MainMenu::instance.get()) runner.Press("OnButtonPlayClick");
  const auto atEnd = [&] { return engine.activeSceneName() == "End"; };
  for (int played = 0;;) {
    const bool ended = runner.RunUntil([&] { return Asking() || Won(engine) || atEnd(); }, kMaxSecondsPerLevel);
    if (!ended) throw CommandFailed("autoplay: the level neither asked nor ended within 600 s");
    if (atEnd()) return;  // every level was won before: the end screen stands in for a level
    if (!Won(engine)) {
      Answer(runner, true);
      continue;
    }
    ++played;
    LevelManager* level = LevelManager::instance.get();
    if ((levels > 0 && played >= levels) || !level || !level->HasNextLevel()) return;
    // On as the victory dialog's next-level button goes.
    level->PlayNextLevel();
    runner.RunFrames(1);
  }
}

}  // namespace sp
