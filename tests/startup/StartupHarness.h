#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdSettings.h"
#include "platform/cloud/CloudPlatform.h"
#include "startup/JsonReader.h"
#include "startup/StartupTypes.h"
#include "startup/UnityRemoteConfig.h"
#include "support/TestWorld.h"

namespace sp::test {

// A loading scene ("Loading", build index 0) with the given objects, followed by "Next", over an
// engine whose process-wide start-up state is back at its launch values.
class StartupWorld {
 public:
  explicit StartupWorld(const std::string& loadingObjects, const std::string& bundled = "{}")
      : world([](TypeRegistry& r) { RegisterStartupTypes(r); }) {
    AdSettings::current = AdSettings{};
    UnityRemoteConfig::remoteDataStr.clear();
    JsonReader::IsNetAvailable = false;
    world.data.Scenes({{"Loading", loadingObjects}, {"Next", "[]"}});
    if (!bundled.empty()) world.data.Write("remote-config.json", bundled);
  }
  ~StartupWorld() { AdSettings::current = AdSettings{}; }

  Engine& Open(const DeviceProfile& device = {}) {
    world.device = device;
    return world.Open("Loading");
  }
  // The remote configuration of this run; `endpoint` empty: none.
  void Configure(const std::string& endpoint, CloudSettings cloud = {}, const std::string& cachePath = "") {
    RemoteConfigSettings s = CloudPlatform::DefaultRemoteConfig(world.data.path());
    s.endpoint = endpoint;
    s.cachePath = cachePath;
    s.totalTimeoutSeconds = 2;
    CloudPlatform::Of(world.engine()).Configure(cloud, s);
  }
  // Plays frames until `done` or a bound of real time (a guard against a hung test, not a timing).
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.engine().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  bool RunUntilLogged(const std::string& fragment, double maxSeconds = 30) {
    return RunUntil([&] { return LogHas(fragment); }, maxSeconds);
  }
  bool LogHas(const std::string& fragment) const {
    for (const auto& line : world.log->lines)
      if (line.text.find(fragment) != std::string::npos) return true;
    return false;
  }
  // Log lines from the first one that contains `from`, each as "info text" or "error text".
  std::vector<std::string> LogFrom(const std::string& from) const {
    std::vector<std::string> out;
    bool on = false;
    for (const auto& line : world.log->lines) {
      on = on || line.text.find(from) != std::string::npos;
      if (on) out.push_back(std::string(LevelName(line.level)) + " " + line.text);
    }
    return out;
  }
  int CountLogged(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : world.log->lines) n += line.text.find(fragment) != std::string::npos;
    return n;
  }
  std::vector<std::string> HandOvers() const { return world.TraceOf("startup"); }
  const std::string& Scene() { return world.engine().activeSceneName(); }

  TestWorld world;
};

inline const char* kRemoteConfigObject = R"([{"name": "Start", "components": [{"type": "UnityRemoteConfig"}]}])";

}  // namespace sp::test
