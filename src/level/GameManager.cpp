#include "level/GameManager.h"

#include <algorithm>
#include <climits>

#include "level/GamePlayMenu.h"
#include "level/LevelManager.h"
#include "level/MenuManager.h"
#include "level/OptionController.h"
#include "level/PlayerCameraFollow.h"
#include "platform/engine/Engine.h"
#include "ui/AudioManager.h"
#include "ui/LeftUI.h"
#include "ui/PreferenceKeys.h"
#include "ui/StoredLevel.h"
#include "ads/OrvAds.h"
#include "ads/AdSettings.h"

namespace sp {

void GameManager::Awake() {
  instance.Publish(this);
  engine().application().targetFrameRate = 60;  // process-wide; stays after the scene
  currentCoin = engine().prefs().GetInt(prefkey::Coin, 0);
  With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayGamePlayMusic(); });
}

void GameManager::Start() {
  // The template's timeline starts playing by itself as soon as it is created.
  With(*this, LevelManager::instance, [](LevelManager& lm) { lm.LoadLevel(); });
  With(*this, PlayerCameraFollow::instance, [this](PlayerCameraFollow& cam) {
    With(*this, LevelManager::instance, [&](LevelManager& lm) { cam.player = lm._mainCharacter; });
    cam.ResetCam();
  });
  With(*this, GamePlayMenu::instance, [](GamePlayMenu& menu) { menu.Init(); });
  With(*this, LeftUI::instance, [this](LeftUI& ui) { ui.UpdateUICoin(currentCoin); });
}

TimelinePlayer* GameManager::Timeline(const char* who) {
  TimelinePlayer* t = currentTimelinePlayer.get();
  if (!t) engine().log().Error(std::string("GameManager.") + who + ": no level timeline is loaded");
  return t;
}

void GameManager::JumpTo(double frame, const char* who) {
  if (TimelinePlayer* t = Timeline(who)) {
    t->Resume();
    t->SetTime(frame / kTimelineFps);
  }
}

// ---------------------------------------------------------------- option panel

void GameManager::OpenOption() {
  if (OptionController* panel = optionController.get()) {
    panel->gameObject().SetActive(true);
    panel->ResetOption();
  } else {
    engine().log().Error("GameManager.OpenOption: the scene has no option panel");
  }
  if (TimelinePlayer* t = Timeline("OpenOption")) t->Pause();
}

// The close marker is the only thing that hides the panel: after a tap it stays up, showing the
// result icon, until the branch reaches this.
void GameManager::CloseOption() {
  if (OptionController* panel = optionController.get())
    panel->gameObject().SetActive(false);
  else
    engine().log().Error("GameManager.CloseOption: the scene has no option panel");
}

// ---------------------------------------------------------------- answers

void GameManager::GoCorrectScene() {
  With(*this, LevelManager::instance, [this](LevelManager& lm) {
    const int q = lm.currentSubLevel;
    const auto range = lm.TimeRangeAt(q, "GoCorrectScene");
    if (!range) return;
    With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayCorrect(); });
    JumpTo(range->successScene, "GoCorrectScene");
    // The stage bar paints the question just answered, so it goes before the index moves on.
    With(*this, GamePlayMenu::instance, [](GamePlayMenu& menu) { menu.SetSuccessStage(); });
    lm.currentSubLevel = q + 1;
  });
}

void GameManager::GoFailScene() {
  With(*this, LevelManager::instance, [this](LevelManager& lm) {
    const auto range = lm.TimeRangeAt(lm.currentSubLevel, "GoFailScene");
    if (!range) return;
    With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayInCorrect(); });
    JumpTo(range->failScene, "GoFailScene");
    With(*this, GamePlayMenu::instance, [](GamePlayMenu& menu) { menu.SetFailStage(); });
    // The index stays: a continue asks the same question again.
  });
}

// ---------------------------------------------------------------- end of a level

void GameManager::OnVictory() {
  PreferenceStore& prefs = engine().prefs();
  // Read as the loader and the menus read them, so a stored value of another kind counts as level 1.
  const int current = StoredLevelIndex(prefs, prefkey::CurrentLevel);
  const int unlocked = StoredLevelIndex(prefs, prefkey::UnlockLevel);
  // Only winning the highest unlocked level opens the next one; replays of older levels don't.
  if (current == unlocked && current < INT_MAX) prefs.SetInt(prefkey::UnlockLevel, current + 1);
  if (TimelinePlayer* t = Timeline("OnVictory")) t->Pause();
  With(*this, MenuManager::instance, [](MenuManager& m) { m.ShowLevelClear(); });
  // Saturate rather than wrap: a huge stored total must not turn negative.
  const long long total = static_cast<long long>(currentCoin) + goldVictory;
  currentCoin = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  SaveCoin();
  UpdateCoinUI();
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.Show_Ad(AdSettings::current.AddDelay, "LC"); });
}

void GameManager::OnGameover() {
  if (TimelinePlayer* t = Timeline("OnGameover")) t->Pause();
  With(*this, MenuManager::instance, [](MenuManager& m) { m.ShowRetrieve(); });
}

void GameManager::OnRevive() {
  // The continue dialog only offers a paid continue; a call without the coins, or for a question
  // the template has no frames for, must not take coins for nothing.
  if (currentCoin < kReviveCost) {
    engine().log().Error("GameManager.OnRevive: " + std::to_string(currentCoin) + " coins are not enough for a continue (" +
                         std::to_string(kReviveCost) + "); skipped");
    return;
  }
  With(*this, LevelManager::instance, [this](LevelManager& lm) {
    const auto range = lm.TimeRangeAt(lm.currentSubLevel, "OnRevive");
    if (!range) return;
    With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayReward(); });
    currentCoin -= kReviveCost;
    SaveCoin();
    UpdateCoinUI();
    JumpTo(range->retrieve, "OnRevive");
    With(*this, PlayerCameraFollow::instance, [](PlayerCameraFollow& cam) { cam.ResetCam(); });
    With(*this, GamePlayMenu::instance, [](GamePlayMenu& menu) { menu.SetNormalStage(); });
  });
}

// Replays the loaded template from its start; coins, preferences and the option panel stay as they are.
void GameManager::ResetLevel() {
  TimelinePlayer* t = Timeline("ResetLevel");
  if (t) t->Resume();
  With(*this, LevelManager::instance, [](LevelManager& lm) { lm.currentSubLevel = 0; });
  if (t) t->SetTime(0);
  With(*this, PlayerCameraFollow::instance, [](PlayerCameraFollow& cam) { cam.ResetCam(); });
  With(*this, GamePlayMenu::instance, [](GamePlayMenu& menu) { menu.SetNormalStage(); });
}

// ---------------------------------------------------------------- coins

void GameManager::SaveCoin() { engine().prefs().SetInt(prefkey::Coin, currentCoin); }

void GameManager::UpdateCoinUI() {
  With(*this, LeftUI::instance, [this](LeftUI& ui) { ui.UpdateUICoin(currentCoin); });
}

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
  t.Field("optionController", &GameManager::optionController).Field("goldVictory", &GameManager::goldVictory);
  t.Method("OpenOption", &GameManager::OpenOption)
      .Method("CloseOption", &GameManager::CloseOption)
      .Method("GoCorrectScene", &GameManager::GoCorrectScene)
      .Method("GoFailScene", &GameManager::GoFailScene)
      .Method("OnVictory", &GameManager::OnVictory)
      .Method("OnGameover", &GameManager::OnGameover)
      .Method("OnRevive", &GameManager::OnRevive)
      .Method("ResetLevel", &GameManager::ResetLevel)
      .Method("SaveCoin", &GameManager::SaveCoin)
      .Method("UpdateCoinUI", &GameManager::UpdateCoinUI);
  t.Published(instance);
}

}  // namespace sp
