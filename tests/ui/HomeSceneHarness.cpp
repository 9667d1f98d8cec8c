/*
 * Runs a complete engine over a data directory so that tests can tap, step frames and read what a
 * scene shows. Preferences and the device profile live outside the engine, so they outlast a
 * reopening, while the engine, log and trace are renewed by it. The other calls work on the
 * current engine, so a scene has to be opened first. Lookups that find nothing throw with the path
 * or key, which ends a test at the wrong name instead of at a null pointer.
 */
#include "ui/HomeSceneHarness.h"

#include <stdexcept>

#include "app/GameTypes.h"
#include "support/AdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/TextKeys.h"

namespace sp::uitest {

HomeScene::HomeScene(std::string dataDir) : registry_(MakeGameRegistry()) { options_.dataDir = std::move(dataDir); }

HomeScene::~HomeScene() = default;

Engine& HomeScene::Open(const std::string& scene) {
  // The old engine goes before the log and trace are renewed, so lines it writes while closing do
  // not count towards the next run.
  engine_.reset();
  log = std::make_shared<CaptureLogSink>();
  trace.clear();
  // Copied at each opening, so a device changed between two runs takes effect at the second.
  options_.device = device;
  engine_ = std::make_unique<Engine>(options_, registry_, prefs);
  // The sink and the trace output are attached before the scene loads, so that start-up lines are
  // captured too.
  engine_->log().AddSink(log);
  engine_->trace().SetOutput([this](const std::string& line) { trace.push_back(line); });
  InstallLocalisation(*engine_, textkey::All());
  test::KeepAdMediation(*engine_);
  engine_->LoadScene(scene);
  engine_->Step();
  return *engine_;
}

void HomeScene::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step();
}

GameObject& HomeScene::Object(const std::string& path) const {
  GameObject* go = engine_->Find(path);
  if (!go) throw std::logic_error("no object " + path);
  return *go;
}

bool HomeScene::Tap(const std::string& path) {
  Button* b = Object(path).GetComponent<Button>();
  if (!b) throw std::logic_error("no button at " + path);
  return b->Tap();
}

bool HomeScene::TapAndStep(const std::string& path) {
  const bool taken = Tap(path);
  engine_->Step();
  return taken;
}

const std::string& HomeScene::TextAt(const std::string& path) const {
  Text* t = Object(path).GetComponent<Text>();
  if (!t) throw std::logic_error("no text at " + path);
  return t->text();
}

std::string HomeScene::SpriteAt(const std::string& path) const {
  Image* i = Object(path).GetComponent<Image>();
  if (!i) throw std::logic_error("no image at " + path);
  return i->sprite() ? i->sprite()->name : "";
}

std::string HomeScene::TableText(const std::string& key, Language language) const {
  // Read afresh from disk, so the expected text does not depend on the running engine's own table.
  auto table = LocalisationTable::Load(options_.dataDir + "/localisation.json");
  const std::string* text = table.Find(key, language);
  if (!text) throw std::logic_error("no text for " + key);
  return *text;
}

AudioManager& HomeScene::audio() const {
  AudioManager* a = AudioManager::instance.get();
  if (!a) throw std::logic_error("no audio manager");
  return *a;
}

int HomeScene::TraceCount(const std::string& fragment) const {
  // Counts lines, not occurrences: a line that holds the fragment twice adds one.
  int n = 0;
  for (const auto& l : trace) n += l.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

std::vector<std::string> HomeScene::LogTexts() const {
  std::vector<std::string> out;
  for (const auto& l : log->lines) out.push_back(l.text);
  return out;
}

std::string GridItem(int number) { return std::string(kGrid) + "/Grid/Level" + std::to_string(number); }

}  // namespace sp::uitest
