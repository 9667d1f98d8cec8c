#pragma once
#include <memory>

#include "platform/ads/GameAds.h"
#include "platform/ads/GameAdsSandbox.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsSandbox.h"
#include "platform/device/PromptAnswers.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/dialog/SandboxDialog.h"
#include "platform/engine/Engine.h"

namespace sp {

// The phone's services beyond the engine: the two ad SDKs and the native dialog, with the
// player's answers to them (the script and the console answer through these). Made on first use
// as the sandboxes that the device profile describes; a test may put doubles in their place.
class PhoneServices : public EngineService {
 public:
  explicit PhoneServices(Engine& engine);
  static PhoneServices& Of(Engine& engine) { return engine.Service<PhoneServices>(); }

  MobileAds& mobileAds() { return *mobileAds_; }
  GameAds& gameAds() { return *gameAds_; }
  NativeDialog& nativeDialog() { return *nativeDialog_; }
  PromptAnswers<AdAnswer>& adAnswers() { return *adAnswers_; }
  PromptAnswers<DialogAnswer>& dialogAnswers() { return *dialogAnswers_; }

  // The sandboxes, which stay and keep running when a double takes their place.
  MobileAdsSandbox& mobileAdsSandbox() { return *mobileSandbox_; }
  GameAdsSandbox& gameAdsSandbox() { return *gameSandbox_; }
  SandboxDialog& dialogSandbox() { return *dialogSandbox_; }

  // Doubles for tests; a null pointer is refused (the sandbox stays).
  void Replace(std::shared_ptr<MobileAds> mobileAds);
  void Replace(std::shared_ptr<GameAds> gameAds);
  void Replace(std::shared_ptr<NativeDialog> dialog);

  // Raises the sandboxes' due events: the mobile ads ones on its SDK thread, the game-ads ones here.
  void Tick() override;

 private:
  std::shared_ptr<PromptAnswers<AdAnswer>> adAnswers_;
  std::shared_ptr<PromptAnswers<DialogAnswer>> dialogAnswers_;
  std::shared_ptr<MobileAdsSandbox> mobileSandbox_;
  std::shared_ptr<GameAdsSandbox> gameSandbox_;
  std::shared_ptr<SandboxDialog> dialogSandbox_;
  std::shared_ptr<MobileAds> mobileAds_;
  std::shared_ptr<GameAds> gameAds_;
  std::shared_ptr<NativeDialog> nativeDialog_;
};

}  // namespace sp
