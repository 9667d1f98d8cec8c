/*
 * Carries out the launch steps that JsonReader decides on, reaching the ads, the picture download
 * and the menu ad through their published instances. A step emits its "startup" trace line before
 * it acts, so the trace shows the order in which steps were requested.
 */
#include "startup/LaunchHandOver.h"

#include "ads/AdSettings.h"
#include "ads/OrvAds.h"
#include "platform/device/Culture.h"
#include "platform/engine/Engine.h"
#include "promotion/GamePromotion.h"
#include "promotion/LoadImageData.h"

namespace sp {
namespace {

void TraceHandOver(Component& caller, const std::string& what) { caller.engine().trace().Emit("startup", what); }

}  // namespace

void SetRemainingCooldown(Component& caller, float seconds) {
  // Formatted with a default Culture, not the device's, so the trace text does not follow the
  // device's number format.
  TraceHandOver(caller, "OrvAds.Addtoadddelay " + Culture().Format(seconds));
  With(caller, OrvAds::mee, [&](OrvAds& ads) { ads.Addtoadddelay = seconds; });
}

void HideStartupLogo(Component& caller) {
  TraceHandOver(caller, "OrvAds.logo hide");
  With(caller, OrvAds::mee, [](OrvAds& ads) { ads.HideLogo(); });
}

void StartAds(Component& caller) {
  TraceHandOver(caller, "OrvAds.StartIntilizeAds");
  With(caller, OrvAds::mee, [](OrvAds& ads) { ads.StartIntilizeAds(); });
}

void LoadMenuAdPicture(Component& caller) {
  const AdSettings& settings = AdSettings::current;
  TraceHandOver(caller, "LoadImageData.LoadImageNow \"" + settings.MenuAdImage.value_or("") + "\"");
  // The address is what gets downloaded; the picture already held is passed along only to be named
  // in a log line.
  With(caller, LoadImageData::mee, [&](LoadImageData& download) { download.LoadImageNow(settings.MenuAdImage, settings.MenuAd_Image); });
}

void ShowMenuAd(Component& caller) {
  TraceHandOver(caller, "GamePromotion.ShowMenuAd");
  With(caller, GamePromotion::mee, [](GamePromotion& promotion) { promotion.ShowMenuAd(); });
}

// Does the same as GamePromotion::LeaveLoadingScene, except that hiding the logo is traced here.
void MoveToNextScene(Component& caller) {
  HideStartupLogo(caller);
  caller.engine().LoadScene(1);
}

}  // namespace sp
