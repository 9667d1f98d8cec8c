#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "level/GamePlayMenu.h"
#include "level/LevelManager.h"
#include "level/OptionController.h"
#include "level/PlayerCameraFollow.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "ui/AudioManager.h"
#include "ui/LeftUI.h"

namespace sp::leveltest {

// The game's scene "Game", headless, over the shipped data or a test's own copy of it. Preferences
// set before Open() are what the scene finds at launch.
class GameScene {
 public:
  explicit GameScene(std::string dataDir = STORYPICK_DATA_DIR, uint64_t seed = 1);
  ~GameScene();

  MemoryPreferenceStore prefs;
  double dt = 1.0 / 60.0;  // the frame step; set before Open
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  std::vector<std::string> trace;
  // Called for every trace line as it is written, to look at the game at that instant.
  std::function<void(const std::string&)> onTrace;

  // Builds the engine with the data's localisation, loads "Game" and runs its first frame (wake,
  // start, level loaded).
  Engine& Open();
  Engine& engine() { return *engine_; }
  void Frames(int n);
  // Steps until `done` holds; false if it never did within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 4000);

  // The scene's managers; each test fails fast when one is missing.
  GameManager& game() const;
  LevelManager& levels() const;
  GamePlayMenu& display() const;
  PlayerCameraFollow& camera() const;
  AudioManager& audio() const;
  OptionController& panel() const;
  TimelinePlayer& timeline() const;

  // Question asked and waiting for a tap.
  bool Asking() const;
  bool PlayToQuestion() { return StepUntil([this] { return Asking(); }); }
  Button& AnswerButton(int n) const;
  int RightAnswer() const;
  // Taps the right (or a wrong) answer of the current question.
  bool Answer(bool right);
  // Top-level dialog objects of that name now in the scene.
  int Dialogs(const std::string& rootName) const;
  // Plays until one more such dialog has been spawned.
  bool PlayToDialog(const std::string& rootName) {
    const int before = Dialogs(rootName);
    return StepUntil([&] { return Dialogs(rootName) > before; });
  }

  // Trace lines (without their time prefix) containing `fragment`.
  int TraceCount(const std::string& fragment) const;
  std::vector<std::string> LogTexts() const;
  bool Logged(LogLevel level, const std::string& fragment) const { return log->Contains(level, fragment); }

 private:
  EngineOptions options_;
  TypeRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace sp::leveltest
