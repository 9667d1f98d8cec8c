#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace sp {

// Where the start-up hands the launch on: to the ad-mediation controller, the menu-ad picture
// download and the menu ad. Each call writes a `startup` trace line naming what it calls, so a run
// shows the hand-over; an absent instance is logged and skipped.

// OrvAds.mee->Addtoadddelay = seconds (the cooldown still to run).
void SetRemainingCooldown(Component& caller, float seconds);
// OrvAds.mee->logo hidden.
void HideStartupLogo(Component& caller);
// OrvAds.mee->StartIntilizeAds().
void StartAds(Component& caller);
// LoadImageData.mee->LoadImageNow(MenuAdImage, MenuAd_Image).
void LoadMenuAdPicture(Component& caller);
// GamePromotion.mee->ShowMenuAd().
void ShowMenuAd(Component& caller);
// Hides the logo and loads the scene of build index 1 (what GamePromotion.CallNextScene does).
void MoveToNextScene(Component& caller);

}  // namespace sp
