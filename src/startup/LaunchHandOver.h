#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace sp {

// Where the start-up hands the launch on: to the ad-mediation controller, the menu-ad picture
// download and the menu ad. Each call writes a `startup` trace line naming what it calls, so a run
// shows the hand-over whichever of those components are present.
//
// HAND-OVER POINT: the controller (`OrvAds`), the picture download (`LoadImageData`) and the menu
// ad (`GamePromotion`) are wired in here; until then the calls marked below only trace.

// OrvAds.mee->Addtoadddelay = seconds (the cooldown still to run).   [wired at merge]
void SetRemainingCooldown(Component& caller, float seconds);
// OrvAds.mee->logo hidden.                                           [wired at merge]
void HideStartupLogo(Component& caller);
// OrvAds.mee->StartIntilizeAds().                                    [wired at merge]
void StartAds(Component& caller);
// LoadImageData.mee->LoadImageNow(MenuAdImage, MenuAd_Image).        [wired at merge]
void LoadMenuAdPicture(Component& caller);
// GamePromotion.mee->ShowMenuAd().                                   [wired at merge]
void ShowMenuAd(Component& caller);
// Hides the logo and loads the scene of build index 1 (what GamePromotion.CallNextScene does).
void MoveToNextScene(Component& caller);

}  // namespace sp
