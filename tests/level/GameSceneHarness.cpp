/*
 * Runs the game's scene headless for the level tests and gives them typed access to its parts. The
 * constructor registers the component types, Open builds the engine, attaches the recorders and
 * steps one frame, and after that the tests step frames, tap answers and read the trace. Calls
 * that use the engine need Open first. The accessors throw when an object is absent, so a test
 * stops there instead of following a null pointer.
 */
#include "level/GameSceneHarness.h"

#include <stdexcept>

#include "ads/AdsTypes.h"
#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/localisation/Localisation.h"
#include "support/AdMediation.h"
#include "ui/GameUiTypes.h"

namespace sp::leveltest {
namespace {
template <class T>
T& Need(const Published<T>& p) {
  T* t = p.get();
  if (!t) throw std::logic_error(std::string(p.label()) + " is absent");
  return *t;
}
}  // namespace

GameScene::GameScene(std::string dataDir, uint64_t seed) {
  options_.dataDir = std::move(dataDir);
  options_.seed = seed;
  RegisterPlatformTypes(registry_);
  RegisterGameUiTypes(registry_);
  RegisterLevelTypes(registry_);
  RegisterAdsTypes(registry_);
}

GameScene::~GameScene() = default;

Engine& GameScene::Open() {
  options_.dt = dt;
  engine_ = std::make_unique<Engine>(options_, registry_, prefs);
  engine_->log().AddSink(log);
  InstallLocalisation(*engine_);
  // The recorders go in before LoadScene, so lines written while loading are kept. A line is
  // stored before onTrace runs, so the hook finds it at the end of trace.
  engine_->trace().SetOutput([this](const std::string& line) {
    trace.push_back(line);
    if (onTrace) onTrace(line);
  });
  test::KeepAdMediation(*engine_);
  engine_->LoadScene("Game");
  engine_->Step();
  return *engine_;
}

void GameScene::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step();
}

// Tests the condition before each step and once more after the last, so a condition that already
// holds costs no frame.
bool GameScene::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine_->Step();
  }
  return done();
}

GameManager& GameScene::game() const { return Need(GameManager::instance); }
LevelManager& GameScene::levels() const { return Need(LevelManager::instance); }
GamePlayMenu& GameScene::display() const { return Need(GamePlayMenu::instance); }
PlayerCameraFollow& GameScene::camera() const { return Need(PlayerCameraFollow::instance); }
AudioManager& GameScene::audio() const { return Need(AudioManager::instance); }

OptionController& GameScene::panel() const {
  OptionController* p = game().optionController.get();
  if (!p) throw std::logic_error("the scene has no option panel");
  return *p;
}

TimelinePlayer& GameScene::timeline() const {
  TimelinePlayer* t = game().currentTimelinePlayer.get();
  if (!t) throw std::logic_error("no level timeline");
  return *t;
}

bool GameScene::Asking() const {
  const OptionController& p = panel();
  // A paused timeline is not enough: it is also paused under the continue dialog, when no answer
  // is expected.
  return p.gameObject().activeInHierarchy() && p.accepting() && timeline().paused();
}

Button& GameScene::AnswerButton(int n) const {
  GameObject* go = engine_->Find("Canvas/OptionPanel/Option" + std::to_string(n));
  Button* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b) throw std::logic_error("no answer button " + std::to_string(n));
  return *b;
}

int GameScene::RightAnswer() const {
  const auto a = levels().RightAnswer("the test harness");
  if (!a) throw std::logic_error("no right answer for the current question");
  return *a;
}

bool GameScene::Answer(bool right) {
  const int a = RightAnswer();
  // Answers are 1 or 2, so 3 - a is the other one: 1 gives 2 and 2 gives 1.
  return AnswerButton(right ? a : 3 - a).Tap();
}

int GameScene::Dialogs(const std::string& rootName) const {
  int n = 0;
  engine_->ForEachObject([&](GameObject& go) {
    // An object already marked for destruction must not count as an open dialog.
    if (!go.parent() && go.name() == rootName && !go.destroyRequested()) ++n;
  });
  return n;
}

int GameScene::TraceCount(const std::string& fragment) const {
  int n = 0;
  // A line counts once, however often the fragment occurs in it.
  for (const auto& l : trace) n += l.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

std::vector<std::string> GameScene::LogTexts() const {
  std::vector<std::string> out;
  for (const auto& l : log->lines) out.push_back(l.text);
  return out;
}

}  // namespace sp::leveltest
