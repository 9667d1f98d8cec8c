#pragma once
#include <memory>
#include <string>

#include "platform/cloud/DesktopCloudServices.h"
#include "platform/cloud/DesktopRemoteConfig.h"
#include "platform/engine/Engine.h"

namespace sp {

// The cloud services and the remote-configuration service of a run, made on first use. Until the
// app configures them they serve the bundled configuration (data/remote-config.json) with no
// endpoint and no cache, so a run that sets nothing launches as a fresh machine without network.
class CloudPlatform : public EngineService {
 public:
  explicit CloudPlatform(Engine& engine);
  static CloudPlatform& Of(Engine& engine) { return engine.Service<CloudPlatform>(); }

  // Replaces both services; done at start-up, before the loading scene starts.
  void Configure(CloudSettings cloud, RemoteConfigSettings remoteConfig);
  // The settings a run starts from: the bundled file of `dataDir`, no endpoint, no cache.
  static RemoteConfigSettings DefaultRemoteConfig(const std::string& dataDir);

  CloudServices& cloud() { return *cloud_; }
  DesktopRemoteConfig& remoteConfig() { return *remoteConfig_; }

 private:
  Engine& engine_;
  std::unique_ptr<DesktopCloudServices> cloud_;
  std::unique_ptr<DesktopRemoteConfig> remoteConfig_;
};

}  // namespace sp
