/*
 * Builds an engine's cloud and remote-configuration services, first from defaults and again at
 * each Configure.
 */
#include "platform/cloud/CloudPlatform.h"

#include <filesystem>

#include "platform/net/Network.h"

namespace sp {

CloudPlatform::CloudPlatform(Engine& engine) : engine_(engine) {
  Configure({}, DefaultRemoteConfig(engine.dataDir()));
}

// Replacing the services destroys the old ones: references taken earlier from cloud() or
// remoteConfig() dangle, and handlers registered on the old remote configuration are gone.
void CloudPlatform::Configure(CloudSettings cloud, RemoteConfigSettings remoteConfig) {
  cloud_ = std::make_unique<DesktopCloudServices>(cloud, engine_.mainThread());
  remoteConfig_ = std::make_unique<DesktopRemoteConfig>(std::move(remoteConfig), engine_.device().reachability,
                                                        Network::Of(engine_).http(), engine_.mainThread());
  if (!remoteConfig_->startNotes().empty())
    engine_.log().Error("remote configuration: " + remoteConfig_->startNotes());
}

RemoteConfigSettings CloudPlatform::DefaultRemoteConfig(const std::string& dataDir) {
  RemoteConfigSettings s;
  s.bundledPath = (std::filesystem::path(dataDir) / "remote-config.json").string();
  return s;
}

}  // namespace sp
