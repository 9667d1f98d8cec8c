// PLACEHOLDER: replaced at merge by the real adapter.
#include "ads/ADManager.h"

#include "platform/engine/Engine.h"

namespace sp {
ADManager* ADManager::Instance(Engine& engine) {
  auto found = engine.FindObjectsOfType<ADManager>();
  return found.empty() ? nullptr : found.front();
}
void ADManager::ShowAdmobInterstitial() { engine().log().Info("[placeholder] ShowAdmobInterstitial"); }
void ADManager::ShowAdmobRewardedVideo(std::function<void()> callback) {
  engine().log().Info("[placeholder] ShowAdmobRewardedVideo");
  if (callback) callback();
}
void ADManager::RequestAdmobBanner(const std::string& p) { engine().log().Info("[placeholder] RequestAdmobBanner " + p); }
void ADManager::ShowUnityInterstitialAd() { engine().log().Info("[placeholder] ShowUnityInterstitialAd"); }
void ADManager::ShowUnityRewardedVideo(std::function<void()> callback) {
  engine().log().Info("[placeholder] ShowUnityRewardedVideo");
  if (callback) callback();
}
void ADManager::ShowUnityBanner(const std::string& p) { engine().log().Info("[placeholder] ShowUnityBanner " + p); }
}  // namespace sp
