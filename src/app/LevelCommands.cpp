#include "app/LevelCommands.h"

#include "app/ScriptRunner.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "level/LevelManager.h"
#include "level/MenuManager.h"
#include "level/OptionController.h"
#include "platform/timeline/TimelinePlayer.h"

namespace sp {
namespace {
constexpr double kMaxSecondsPerLevel = 600;

const char* kAnswerTarget[] = {"", "OnOptBtn1Click", "OnOptBtn2Click"};

// The right answer (1 or 2) of the question on the panel; fails when no level is playing.
int RightAnswer() {
  LevelManager* level = LevelManager::instance.get();
  if (!level) throw CommandFailed("answer: no level is playing");
  const LevelData* data = level->levelData.get();
  const int q = level->currentSubLevel;
  if (!data || q < 0 || static_cast<size_t>(q) >= data->answer.size())
    throw CommandFailed("answer: the level has no answer for question " + std::to_string(q));
  return data->answer[static_cast<size_t>(q)];
}

void Answer(ScriptRunner& runner, bool right) {
  const int correct = RightAnswer();
  if (right && correct != 1 && correct != 2)
    throw CommandFailed("answer right: question's stored answer " + std::to_string(correct) + " matches neither button");
  const int button = right ? correct : (correct == 1 ? 2 : 1);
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
  for (int played = 0;;) {
    const bool ended = runner.RunUntil([&] { return Asking() || Won(engine); }, kMaxSecondsPerLevel);
    if (!ended) throw CommandFailed("autoplay: the level neither asked nor ended within 600 s");
    if (!Won(engine)) {
      Answer(runner, true);
      continue;
    }
    ++played;
    const LevelManager* level = LevelManager::instance.get();
    const int next = engine.prefs().GetInt("CurrentLevel", 0) + 1;
    if ((levels > 0 && played >= levels) || !level || next >= level->totalLevel) return;
    // What the victory dialog's next-level button does: store the next level and reload the scene.
    engine.prefs().SetInt("CurrentLevel", next);
    engine.LoadScene("Game");
    runner.RunFrames(1);
  }
}

}  // namespace sp
