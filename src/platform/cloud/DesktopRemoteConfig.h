#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/RemoteConfigService.h"
#include "platform/device/DeviceProfile.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace sp {

struct RemoteConfigSettings {
  std::string endpoint;     // http(s) URL, file:// URL or a file path; empty: none, serve what is kept
  std::string cachePath;    // the last fetched configuration, kept across launches; empty: none kept
  std::string bundledPath;  // the app's own configuration (data/remote-config.json)
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 10;
  size_t maxBytes = 256 * 1024;  // body, cache and bundled file alike
};

// The desktop remote-configuration service. The configuration it serves is the last one fetched,
// else the one kept in the cache file, else the bundled one, else an empty object. A fetch counts
// only when the endpoint answers 2xx with a JSON object within the bounds; then it becomes the
// configuration and is kept, written atomically. Anything else fails the fetch and leaves the
// configuration as it was. With no endpoint, or a device profile that is offline, no request is
// made and the fetch fails at once (completing at the next drain of the main-thread queue).
class DesktopRemoteConfig : public RemoteConfigService {
 public:
  // `http` and `mainThread` must outlive this service; completions that arrive after it is gone
  // are dropped.
  DesktopRemoteConfig(RemoteConfigSettings settings, Reachability reachability, HttpClient& http,
                      MainThreadQueue& mainThread);

  bool CheckForInternetConnection() const override { return reachability_ != Reachability::NotReachable; }
  int AddFetchCompleted(FetchCompletedHandler handler) override;
  void RemoveFetchCompleted(int id) override;
  void FetchConfigs(const Json& userAttributes, const Json& appAttributes) override;
  const Json& appConfig() const override { return state_->config; }

  ConfigOrigin origin() const { return state_->origin; }
  // Why the kept or bundled configuration was not taken at start, if it was not.
  const std::string& startNotes() const { return state_->startNotes; }
  // The cache file beside a preferences file.
  static std::string CachePathBeside(const std::string& prefsPath) { return prefsPath + ".remote-config.json"; }

 private:
  struct State {
    RemoteConfigSettings settings;
    Json config = Json::object();
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string startNotes;
    int nextHandlerId = 1;
    std::vector<std::pair<int, FetchCompletedHandler>> handlers;
  };
  static void LoadKept(State& state);
  static void Complete(State& state, const HttpResponse& response);
  static void Raise(State& state, const ConfigResponse& response);

  Reachability reachability_;
  HttpClient& http_;
  MainThreadQueue& mainThread_;
  std::shared_ptr<State> state_;  // completions hold it weakly
};

}  // namespace sp
