/*
 * Runs the launch as a coroutine that prepares the cloud services, subscribes to the fetch and
 * sends it, then ends. The rest happens in ApplyRemoteSettings when the service reports
 * completion: it writes each member into the shared AdSettings::current and only then chooses the
 * way on from those settings.
 */
#include "startup/UnityRemoteConfig.h"

#include "ads/AdSettings.h"
#include "platform/cloud/CloudPlatform.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonObject.h"
#include "startup/LaunchHandOver.h"
#include "startup/SettingKeys.h"

namespace sp {

void UnityRemoteConfig::Start() { StartCoroutine(StartSequence()); }

void UnityRemoteConfig::OnDestroy() {
  // The service outlives the loading scene: a later fetch must not reach a handler that is gone.
  if (subscription_) CloudPlatform::Of(engine()).remoteConfig().RemoveFetchCompleted(subscription_);
  // Zero stands for no subscription, so a second call removes nothing.
  subscription_ = 0;
}

Routine UnityRemoteConfig::StartSequence() {
  RemoteConfigService& service = CloudPlatform::Of(engine()).remoteConfig();
  if (service.CheckForInternetConnection()) {
    const CloudResult ready = co_await InitializeRemoteConfigAsync();
    // Offline, or the services failed: the fetch goes out all the same.
    if (!ready.ok) engine().log().Error("Cloud services not ready: " + ready.error);
  }
  Ref<UnityRemoteConfig> self = RefTo(this);
  // Subscribing before FetchConfigs means that even a completion reported at once is caught. The
  // handler holds a Ref and checks it instead of relying on a bare `this`.
  subscription_ = service.AddFetchCompleted([self](const ConfigResponse& response) {
    if (UnityRemoteConfig* live = self.get())
      live->engine().Guard(live, "ApplyRemoteSettings", [&] { live->ApplyRemoteSettings(response); });
  });
  service.FetchConfigs(userAttributes{}.ToJson(), appAttributes{}.ToJson());
}

// Turns a coroutine into something a caller can await: `done` goes both to Initialise, which
// completes it, and back to the caller, so copies of an Async must share one result.
Async<CloudResult> UnityRemoteConfig::InitializeRemoteConfigAsync() {
  Async<CloudResult> done;
  StartCoroutine(Initialise(done));
  return done;
}

Routine UnityRemoteConfig::Initialise(Async<CloudResult> done) {
  CloudServices& cloud = CloudPlatform::Of(engine()).cloud();
  CloudResult result = co_await cloud.InitializeAsync();
  // A failed initialisation skips the sign-in and is passed on as it is; otherwise the sign-in's
  // own result replaces it.
  if (result.ok && !cloud.IsSignedIn()) result = co_await cloud.SignInAnonymouslyAsync();
  done.Complete(result);
}

void UnityRemoteConfig::ApplyRemoteSettings(const ConfigResponse&) {
  const Json& config = CloudPlatform::Of(engine()).remoteConfig().appConfig();
  const std::string text = JsonText(config);
  engine().log().Info("RemoteConfig fetched app config: " + text);
  remoteDataStr = text;
  std::string error;
  const JsonObject object = JsonObject::Parse(remoteDataStr, Culture::Of(engine().device()), &error);
  // A configuration that cannot be read is logged but does not end the handler, because the launch
  // still has to move on.
  if (!error.empty()) engine().log().Error("RemoteConfig: the configuration is not read: " + error);
  for (const JsonMember& member : object.members()) ApplyMember(member.name, member.text);
  const AdSettings& settings = AdSettings::current;
  engine().log().Error("---------------------------" + settings.NeedMenuAd.value_or(""));
  if (IsSwitchOn(settings.NeedMenuAd))
    LoadMenuAdPicture(*this);
  else
    MoveToNextScene(*this);
  // Both branches lead here, after the members are applied, so the ads start with the new settings
  // in place.
  StartAds(*this);
}

// The outcome is not looked at: an unknown name or a number that does not parse changes no
// setting, and the next member follows.
void UnityRemoteConfig::ApplyMember(const std::string& name, const std::string& text) {
  engine().log().Info("uuu => Key: " + name + " | Value: " + text);
  ApplySettingKey(RemoteConfigKeys(), name, text, Culture::Of(engine().device()), AdSettings::current,
                  [this](float seconds) { SetRemainingCooldown(*this, seconds); });
}

}  // namespace sp
