#pragma once
// PLACEHOLDER SURFACE ONLY: the real adapter is built by another helper in parallel and replaces
// this file and ADManager.cpp at merge. Use only what is declared here; do not commit edits to it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace sp {

class ADManager : public Component {
 public:
  // The registered adapter; when none is registered, registers one found in the loaded scenes
  // (and keeps it across loads). Null when there is none: the caller logs and drops its request.
  static ADManager* Instance(Engine& engine);

  void ShowAdmobInterstitial();
  void ShowAdmobRewardedVideo(std::function<void()> callback);
  void RequestAdmobBanner(const std::string& adPoss);
  void ShowUnityInterstitialAd();
  void ShowUnityRewardedVideo(std::function<void()> callback);
  void ShowUnityBanner(const std::string& adPoss);
};

}  // namespace sp
