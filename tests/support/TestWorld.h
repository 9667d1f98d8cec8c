#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp::test {

// A throw-away data folder: build.json, scenes, templates and assets written by the test.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }
  void Write(const std::string& relative, const std::string& text) const;
  // build.json listing `scenes`, and each scene as {"objects": <objects>}.
  void Scenes(const std::vector<std::pair<std::string, std::string>>& scenes) const;

 private:
  std::string path_;
};

// An engine over a temp data folder with captured log and trace.
class TestWorld {
 public:
  // `registerTypes` adds the test's own component types to the platform's.
  explicit TestWorld(const std::function<void(TypeRegistry&)>& registerTypes = {});
  ~TestWorld();

  TempDataDir data;
  TypeRegistry registry;
  MemoryPreferenceStore prefs;
  DeviceProfile device;  // the phone the engine believes it runs on; set before Open
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  std::vector<std::string> trace;

  // Creates the engine over what the test wrote, and loads `scene` (applied by the first Step).
  Engine& Open(const std::string& scene = "");
  Engine& engine() { return *engine_; }
  void Frames(int n);
  std::vector<std::string> LogTexts() const;
  // Trace lines of one category, without their time prefix.
  std::vector<std::string> TraceOf(const std::string& category) const;

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace sp::test
