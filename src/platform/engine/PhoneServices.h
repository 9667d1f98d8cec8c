#pragma once
#include <memory>

#include "platform/device/PromptAnswers.h"
#include "platform/device/SandboxSettings.h"

namespace sp {

class MobileAds;
class GameAds;
class NativeDialog;

// The phone's services beyond the engine, installed at start-up; each empty when the app runs
// without it. The answer queues are the player's side of the ads and the native dialog: the
// script and the console answer through them.
struct PhoneServices {
  std::shared_ptr<MobileAds> mobileAds;
  std::shared_ptr<GameAds> gameAds;
  std::shared_ptr<PromptAnswers<AdAnswer>> adAnswers;
  std::shared_ptr<NativeDialog> nativeDialog;
  std::shared_ptr<PromptAnswers<DialogAnswer>> dialogAnswers;
};

}  // namespace sp
