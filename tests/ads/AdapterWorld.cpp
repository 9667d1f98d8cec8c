/*
 * Opens a small scene around one ad adapter, puts fake SDKs under it and replays SDK events from
 * another thread. Start comes first, since it opens the engine that the adapter lives in, and an
 * event needs a frame after it before the adapter acts on it.
 */
#include "ads/AdapterWorld.h"

#include "ads/AdsTypes.h"
#include "platform/PhoneServices.h"

namespace sp::admanagertest {

std::string AdapterObject(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ADManager", "ADMOB_bannerID": "banner-unit",
    "ADMOB_interstitialID": "interstitial-unit", "ADMOB_rewardedVideoID": "rewarded-unit", "UNITY_Key": "1234567"}]})";
}

AdapterWorld::AdapterWorld() : TestWorld(RegisterAdsTypes) {}

void AdapterWorld::Start(const std::string& scene, bool writeScenes) {
  if (writeScenes)
    data.Scenes({{"Loading", "[" + AdapterObject() + "]"}, {"Home", R"([{"name": "Menu"}])"},
                 {"Again", "[" + AdapterObject("AdsAgain") + "]"}});
  Engine& e = Open(scene);
  // The fakes go in after the scene is opened and before its first frame, because the adapter
  // wakes and starts in that frame.
  if (onDoubles) {
    PhoneServices::Of(e).Replace(std::shared_ptr<MobileAds>(mobile));
    PhoneServices::Of(e).Replace(std::shared_ptr<GameAds>(game));
  }
  Frame();
}

ADManager& AdapterWorld::adapter() {
  ADManager* a = ADManager::Instance(engine());
  if (!a) throw std::logic_error("no adapter registered");
  return *a;
}

std::vector<std::string> AdapterWorld::LogSince(size_t from) const {
  std::vector<std::string> out;
  // Passing the log's size from before an action gives the lines written since; a `from` at or
  // past the end gives an empty list.
  for (size_t i = from; i < log->lines.size(); ++i)
    out.push_back(std::string(LevelName(log->lines[i].level)) + " " + log->lines[i].text);
  return out;
}

void AdapterWorld::InitialiseMobileAds(bool succeeds) {
  // This is the first request's completion, and at() throws if the adapter has not asked for
  // initialisation yet.
  auto done = mobile->inits.at(0);
  OnSdkThread([&] { done(succeeds ? std::optional<MobileAdsStatus>(MobileAdsStatus{"ready"}) : std::nullopt); });
  Frame();
}

}  // namespace sp::admanagertest
