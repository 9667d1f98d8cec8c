#include "startup/LaunchHandOver.h"

#include "ads/AdSettings.h"
#include "platform/device/Culture.h"
#include "platform/engine/Engine.h"

namespace sp {
namespace {

void TraceHandOver(Component& caller, const std::string& what) { caller.engine().trace().Emit("startup", what); }

}  // namespace

void SetRemainingCooldown(Component& caller, float seconds) {
  TraceHandOver(caller, "OrvAds.Addtoadddelay " + Culture().Format(seconds));
}

void HideStartupLogo(Component& caller) { TraceHandOver(caller, "OrvAds.logo hide"); }

void StartAds(Component& caller) { TraceHandOver(caller, "OrvAds.StartIntilizeAds"); }

void LoadMenuAdPicture(Component& caller) {
  TraceHandOver(caller, "LoadImageData.LoadImageNow \"" + AdSettings::current.MenuAdImage.value_or("") + "\"");
}

void ShowMenuAd(Component& caller) { TraceHandOver(caller, "GamePromotion.ShowMenuAd"); }

void MoveToNextScene(Component& caller) {
  HideStartupLogo(caller);
  caller.engine().LoadScene(1);
}

}  // namespace sp
