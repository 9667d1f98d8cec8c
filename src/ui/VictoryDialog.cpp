#include "ui/VictoryDialog.h"

#include <string>

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "ui/DialogWidgets.h"
#include "ui/MenuSupport.h"
#include "ui/TextKeys.h"
#include "ads/OrvAds.h"

namespace sp {
namespace {
void SetShown(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->gameObject().SetActive(shown);
}
}  // namespace

void VictoryDialog::OnEnable() {
  With(*this, GameManager::instance, [this](GameManager& game) { SetLabel(*this, coinTxt, "coinTxt", std::to_string(game.goldVictory)); });
  SetShown(watchVideo, true);
}

void VictoryDialog::Start() {
  StartCoroutine(ActiveBtn());
  SetLabel(*this, claimTxt, "claimTxt", Localise(*this, textkey::Claim));
  SetLabel(*this, youAreHeroTxt, "youAreHeroTxt", Localise(*this, textkey::YouAreHero));
}

// Until this ends the three buttons are at scale 0: neither seen nor tappable.
Routine VictoryDialog::ActiveBtn() {
  co_await WaitForSeconds(kRevealDelay);
  RevealButton(btnPlayNextLevel);
  RevealButton(btnReset);
  RevealButton(btnBack);
}

// One video per dialog: the button goes for good. The reward itself is the ad mediation's.
void VictoryDialog::OnBtnWatchClick() {
  SetShown(watchVideo, false);
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.ShowReward_order(OrvAds::Coins_reward); });
}

void VictoryDialog::OnBtnBackClick() { engine().LoadScene("Home"); }

void VictoryDialog::OnBtnRestartClick() {
  engine().Destroy(gameObject());
  With(*this, GameManager::instance, [](GameManager& game) { game.ResetLevel(); });
}

// The level after the stored one, or the end screen after the last, storing nothing then.
void VictoryDialog::OnBtnNextLevelClick() {
  With(*this, LevelManager::instance, [](LevelManager& levels) { levels.PlayNextLevel(); });
}

void VictoryDialog::Reflect(TypeBuilder<VictoryDialog>& t) {
  t.Field("coinTxt", &VictoryDialog::coinTxt)
      .Field("claimTxt", &VictoryDialog::claimTxt)
      .Field("youAreHeroTxt", &VictoryDialog::youAreHeroTxt)
      .Field("watchVideo", &VictoryDialog::watchVideo)
      .Field("btnPlayNextLevel", &VictoryDialog::btnPlayNextLevel)
      .Field("btnReset", &VictoryDialog::btnReset)
      .Field("btnBack", &VictoryDialog::btnBack);
  t.Method("OnBtnWatchClick", &VictoryDialog::OnBtnWatchClick)
      .Method("OnBtnBackClick", &VictoryDialog::OnBtnBackClick)
      .Method("OnBtnRestartClick", &VictoryDialog::OnBtnRestartClick)
      .Method("OnBtnNextLevelClick", &VictoryDialog::OnBtnNextLevelClick);
}

}  // namespace sp
