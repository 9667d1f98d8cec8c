#include "app/LevelCommands.h"

#include "app/ScriptRunner.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/MenuManager.h"
#include "level/OptionController.h"
#include "platform/engine/Prototype.h"
#include "platform/timeline/TimelinePlayer.h"
#include "startup/UnityRemoteConfig.h"
#include "ui/MainMenu.h"
#include "ui/VictoryDialog.h"

namespace sp {
namespace {
constexpr double kMaxSecondsPerLevel = 600;
constexpr double kMaxLaunchSeconds = 60;
constexpr double kMaxRevealSeconds = 60;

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

// The level's story stands still: at a question or at its end. While it plays there is nothing to
// answer or press, which spares a look for the dialogs in every frame of the story.
bool StoryPaused() {
  const GameManager* game = GameManager::instance.get();
  const TimelinePlayer* timeline = game ? game->currentTimelinePlayer.get() : nullptr;
  return timeline && timeline->paused();
}

// A question waits: the option panel is shown and the level's timeline paused on it.
bool Asking() {
  GameManager* game = GameManager::instance.get();
  if (!game) return false;
  const OptionController* panel = game->optionController.get();
  return panel && panel->gameObject().activeInHierarchy() && StoryPaused();
}

// The victory dialog standing in the scene, or null.
VictoryDialog* OpenVictoryDialog(Engine& engine) {
  const MenuManager* menu = MenuManager::instance.get();
  if (!menu || !menu->gameClearPanel) return nullptr;
  const auto& prototype = menu->gameClearPanel->prototype;
  if (!prototype || prototype->roots().empty()) return nullptr;
  GameObject* dialog = engine.Find(prototype->roots().front()->name());
  return dialog ? dialog->GetComponent<VictoryDialog>() : nullptr;
}

// The victory dialog's next button, pressed as the player presses it: once its reveal has made it
// tappable, then on until the dialog has gone with its scene.
void PressNextLevel(ScriptRunner& runner, VictoryDialog& dialog) {
  const Ref<GameObject> shown = RefTo(&dialog.gameObject());
  const Ref<Button> next = dialog.btnPlayNextLevel;
  const auto tappable = [&] {
    const Button* b = next.get();
    return b && b->Tappable();
  };
  if (!runner.RunUntil(tappable, kMaxRevealSeconds))
    throw CommandFailed("autoplay: the victory dialog's next button did not become tappable within 60 s");
  runner.Tap(next.get()->gameObject().Path());
  if (!runner.RunUntil([&] { return !shown.get(); }, kMaxRevealSeconds))
    throw CommandFailed("autoplay: the victory dialog stayed open after its next button");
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
  for (int won = 0;;) {
    VictoryDialog* victory = nullptr;
    const bool ended = runner.RunUntil(
        [&] {
          if (atEnd()) return true;
          if (!StoryPaused()) return false;
          victory = OpenVictoryDialog(engine);
          return victory || Asking();
        },
        kMaxSecondsPerLevel);
    if (!ended) throw CommandFailed("autoplay: the level neither asked nor ended within 600 s");
    if (atEnd()) return;  // after the last level, or every level was won before
    if (!victory) {
      Answer(runner, true);
      continue;
    }
    if (levels > 0 && ++won >= levels) return;
    PressNextLevel(runner, *victory);
  }
}

}  // namespace sp
