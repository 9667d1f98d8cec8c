#pragma once
#include <string>

#include "platform/cloud/CloudServices.h"
#include "platform/cloud/RemoteConfigService.h"
#include "platform/engine/Component.h"

namespace sp {

// The launch sequence of the loading scene: readies the cloud services when the device is online,
// fetches the remote configuration (online or not), and when the fetch completes copies its keys
// into the ad settings and hands the launch on to the menu-ad picture or the next scene, then
// starts the ads.
class UnityRemoteConfig : public Component {
 public:
  // The request carries no targeting data of the app's own.
  struct userAttributes {
    Json ToJson() const { return Json::object(); }
  };
  struct appAttributes {
    Json ToJson() const { return Json::object(); }
  };

  // The JSON text of the last handled configuration, for the rest of the process.
  static inline std::string remoteDataStr;

  void Start() override;
  void OnDestroy() override;

  // Initialises the cloud services and signs in anonymously when nobody is signed in.
  Async<CloudResult> InitializeRemoteConfigAsync();
  // The fetch-completed handler: works on the configuration the service holds now.
  void ApplyRemoteSettings(const ConfigResponse& response);

 private:
  Routine StartSequence();
  Routine Initialise(Async<CloudResult> done);
  void ApplyMember(const std::string& name, const std::string& text);

  int subscription_ = 0;
};

}  // namespace sp
