/*
 * Gives a test its own data folder and an engine over it. The test writes files through `data`,
 * calls Open to build the engine, steps it with Frames and then reads the captured log and trace.
 * Open has to come before Frames, which uses the engine directly.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <stdexcept>

#include "platform/PlatformTypes.h"

namespace sp::test {
namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
  std::string tmpl = (fs::temp_directory_path() / "storypick-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDataDir::~TempDataDir() {
  // The error code form does not throw on a failed removal; an exception leaving a destructor
  // would end the process.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDataDir::Write(const std::string& relative, const std::string& text) const {
  const fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void TempDataDir::Scenes(const std::vector<std::pair<std::string, std::string>>& scenes) const {
  std::string list;
  for (const auto& [name, objects] : scenes) {
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
    Write("scenes/" + name + ".json", "{\"objects\": " + objects + "}");
  }
  Write("build.json", "{\"scenes\": [" + list + "]}");
}

TestWorld::TestWorld(const std::function<void(TypeRegistry&)>& registerTypes) {
  RegisterPlatformTypes(registry);
  if (registerTypes) registerTypes(registry);
}

// The engine is the last member declared, so it is destroyed first, while the registry,
// preferences and trace it was given still exist.
TestWorld::~TestWorld() = default;

Engine& TestWorld::Open(const std::string& scene) {
  EngineOptions options;
  options.dataDir = data.path();
  options.device = device;
  // A second Open replaces the engine but keeps prefs, log and trace, so it stands for a later
  // launch with the same stored preferences.
  engine_ = std::make_unique<Engine>(options, registry, prefs);
  engine_->log().AddSink(log);
  engine_->trace().SetOutput([this](const std::string& line) { trace.push_back(line); });
  if (!scene.empty()) engine_->LoadScene(scene);
  return *engine_;
}

void TestWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step();
}

std::vector<std::string> TestWorld::LogTexts() const {
  std::vector<std::string> out;
  for (const auto& l : log->lines) out.push_back(l.text);
  return out;
}

std::vector<std::string> TestWorld::TraceOf(const std::string& category) const {
  std::vector<std::string> out;
  for (const auto& line : trace) {
    // "t=0.000 f=0 <category> <details>"
    const auto first = line.find(' ');
    const auto second = line.find(' ', first + 1);
    const auto third = line.find(' ', second + 1);
    // In "t=0.000 f=0 audio play X" the spaces are at 7, 11 and 17: characters 12 to 16 are
    // compared as a whole word, and "play X" is kept.
    if (line.compare(second + 1, third - second - 1, category) == 0) out.push_back(line.substr(third + 1));
  }
  return out;
}

}  // namespace sp::test
