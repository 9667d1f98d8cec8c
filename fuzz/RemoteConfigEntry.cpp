#include "RemoteConfigEntry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "ads/AdSettings.h"
#include "ads/OrvAds.h"
#include "app/Session.h"
#include "platform/engine/Engine.h"
#include "startup/JsonReader.h"
#include "startup/UnityRemoteConfig.h"

namespace sp::fuzz {
namespace fs = std::filesystem;
namespace {

constexpr double kFrameSeconds = 0.1;
constexpr double kMaxLaunchSeconds = 5;     // the launch reaches "Home" within a few frames
constexpr double kAdsStartedSeconds = 7.5;  // the orders are split six seconds after the ads start
constexpr double kMaxRunSeconds = 20;

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "remote configuration fault: %s\n", what.c_str());
  std::abort();
}

// This process's files: the body that the endpoint serves and a device profile per culture;
// removed when the process ends normally.
class Files {
 public:
  Files() {
    std::string pattern = (fs::temp_directory_path() / "storypick-fuzz-config-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
    std::ofstream(dir_ / "point.json") << R"({"decimalSeparator": ".", "groupSeparator": ","})";
    std::ofstream(dir_ / "comma.json") << R"({"decimalSeparator": ",", "groupSeparator": "."})";
    // Every HTTP(S) request of a fuzzed launch (a picture address from the input) stays on this
    // machine: one to another host goes to a proxy that refuses at once.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      setenv(name, "http://127.0.0.1:1", 1);
    for (const char* name : {"no_proxy", "NO_PROXY"}) setenv(name, "127.0.0.1,localhost", 1);
  }
  ~Files() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  std::string Body(std::string_view text) const {
    const fs::path body = dir_ / "config.json";
    std::ofstream out(body, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return body.string();
  }
  std::string Device(const char* culture) const { return (dir_ / (std::string(culture) + ".json")).string(); }

 private:
  fs::path dir_;
};

// What a new process starts from: the ad settings and the start-up's process-wide values.
void FreshProcess() {
  AdSettings::current = AdSettings{};
  OrvAds::Reward_InPrority = 0;
  UnityRemoteConfig::remoteDataStr.clear();
  JsonReader::IsNetAvailable = false;
}

void RunUntil(Engine& engine, double seconds) {
  while (engine.clock().time < seconds) engine.Step();
}

void Launch(const std::string& body, const std::string& device) {
  FreshProcess();
  CommandLine cl;
  cl.headless = true;
  cl.dataDir = STORYPICK_DATA_DIR;
  cl.deviceFile = device;
  cl.remoteConfig = body;
  cl.dt = kFrameSeconds;
  const std::unique_ptr<Session> session = Session::Open(cl);
  Engine& engine = session->engine();
  while (engine.activeSceneName() != "Home" && engine.clock().time < kMaxLaunchSeconds) engine.Step();
  if (engine.activeSceneName() != "Home") {
    if (IsSwitchOn(AdSettings::current.NeedMenuAd)) return;  // the menu ad's picture download holds it
    Fault("the launch did not move on to \"Home\"; it is in \"" + engine.activeSceneName() + "\"");
  }
  RunUntil(engine, kAdsStartedSeconds);
  // One turn of every kind of ad, paced and switched by the settings the configuration gave.
  if (OrvAds* ads = OrvAds::mee.get()) {
    ads->Show_Ad(AdSettings::current.AddDelay, "LC");
    ads->Show_Ad(AdSettings::current.AddDelay_lf, "LF");
    ads->ShowReward_order(OrvAds::Coins_reward);
    ads->showBannerAd();
  } else {
    Fault("no ad-mediation controller after the launch");
  }
  RunUntil(engine, kMaxRunSeconds);
}

}  // namespace

void LaunchWithRemoteConfig(std::string_view text) {
  static const Files files;
  const std::string body = files.Body(text);
  for (const char* culture : {"point", "comma"}) Launch(body, files.Device(culture));
  FreshProcess();
}

}  // namespace sp::fuzz
