/*
 * Builds the ad and dialog sandboxes from the device profile and puts them in the slots that
 * callers reach. Both ad sandboxes get the same adAnswers_, so one place answers for both
 * networks.
 */
#include "platform/PhoneServices.h"

namespace sp {

PhoneServices::PhoneServices(Engine& engine)
    : adAnswers_(std::make_shared<PromptAnswers<AdAnswer>>(engine.device().ads.answer)),
      dialogAnswers_(std::make_shared<PromptAnswers<DialogAnswer>>(engine.device().dialogAnswer)),
      mobileSandbox_(MobileAdsSandbox::Create(engine, engine.device().ads.mobileAds, adAnswers_)),
      gameSandbox_(GameAdsSandbox::Create(engine, engine.device().ads.gameAds, adAnswers_)),
      dialogSandbox_(SandboxDialog::Create(engine, dialogAnswers_)),
      mobileAds_(mobileSandbox_),
      gameAds_(gameSandbox_),
      nativeDialog_(dialogSandbox_) {}

void PhoneServices::Replace(std::shared_ptr<MobileAds> mobileAds) {
  if (mobileAds) mobileAds_ = std::move(mobileAds);
}
void PhoneServices::Replace(std::shared_ptr<GameAds> gameAds) {
  if (gameAds) gameAds_ = std::move(gameAds);
}
void PhoneServices::Replace(std::shared_ptr<NativeDialog> dialog) {
  if (dialog) nativeDialog_ = std::move(dialog);
}

// Pumps the sandboxes, not the slots, so events already waiting still land after a Replace.
void PhoneServices::Tick() {
  mobileSandbox_->Pump();
  gameSandbox_->Pump();
}

}  // namespace sp
