#include "ui/ReviveDialog.h"

#include <climits>
#include <cmath>
#include <string>

#include "level/GameManager.h"
#include "level/MenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "ui/DialogWidgets.h"
#include "ui/MenuSupport.h"
#include "ui/MyToast.h"
#include "ui/TextKeys.h"
#include "ads/OrvAds.h"
#include "ads/AdSettings.h"

namespace sp {
namespace {
// The whole seconds left as a 32-bit number, held at its bounds beyond them.
int WholeSeconds(float seconds) {
  const double whole = std::floor(static_cast<double>(seconds));
  if (!(whole >= -2147483648.0)) return INT_MIN;
  if (whole > 2147483647.0) return INT_MAX;
  return static_cast<int>(whole);
}
}  // namespace

void ReviveDialog::ShowWholeSeconds(float seconds) { SetLabel(*this, count, "count", std::to_string(WholeSeconds(seconds))); }

void ReviveDialog::Start() {
  countdown = countDownMax;
  ShowWholeSeconds(countDownMax);
  SetLabel(*this, continueTxt, "continueTxt", Localise(*this, textkey::Continues) + " ?");
  SetLabel(*this, noThankTxt, "noThankTxt", Localise(*this, textkey::NoThanks));
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.Show_Ad(AdSettings::current.AddDelay_lf, "LF"); });
}

void ReviveDialog::Update() {
  countdown -= static_cast<float>(engine().clock().deltaTime);
  if (countdown >= 0) {
    ShowWholeSeconds(countdown);
    return;
  }
  // Run out (or not a number): the home button shows and the display keeps its last number.
  RevealButton(btnHome);
}

void ReviveDialog::OnBtnWatchVideoClick() {
  GameManager* game = GameManager::instance.get();
  if (!game) {
    ReportAbsent(*this, GameManager::instance.label());
    return;
  }
  // The coins are the whole price of a continue; no video plays on this path.
  if (game->currentCoin >= GameManager::kReviveCost) {
    game->OnRevive();
    engine().Destroy(gameObject());
    return;
  }
  With(*this, MyToast::mee, [](MyToast& toast) { toast.MyShowToastMethod("No enough coins, Get some coins "); });
}

void ReviveDialog::OnBtnSkipClick() {
  With(*this, MenuManager::instance, [](MenuManager& menu) { menu.ShowGameOver(); });
  engine().Destroy(gameObject());
}

void ReviveDialog::Reflect(TypeBuilder<ReviveDialog>& t) {
  t.Field("countDownMax", &ReviveDialog::countDownMax)
      .Field("count", &ReviveDialog::count)
      .Field("btnHome", &ReviveDialog::btnHome)
      .Field("continueTxt", &ReviveDialog::continueTxt)
      .Field("noThankTxt", &ReviveDialog::noThankTxt);
  t.Method("OnBtnWatchVideoClick", &ReviveDialog::OnBtnWatchVideoClick).Method("OnBtnSkipClick", &ReviveDialog::OnBtnSkipClick);
}

}  // namespace sp
