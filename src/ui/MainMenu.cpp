/*
 * Runs the home screen: Start copies the stored unlock index into currentLevel and the
 * current-level preference, starts the music and asks for a banner, and UpdateLang writes the
 * labels from currentLevel. The panel buttons share ShowPanel, while play just loads "Game" and
 * relies on the preference that Start wrote.
 */
#include "ui/MainMenu.h"

#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "ui/AudioManager.h"
#include "ui/MenuSupport.h"
#include "ui/PreferenceKeys.h"
#include "ui/StoredLevel.h"
#include "ui/TextKeys.h"
#include "ads/OrvAds.h"

namespace sp {

void MainMenu::Awake() { instance.Publish(this); }

// Until Start has read the preference, currentLevel is 0 and the label shows 1; Start calls
// UpdateLang again to put the real number there.
void MainMenu::OnEnable() { UpdateLang(); }

void MainMenu::Start() {
  PreferenceStore& prefs = engine().prefs();
  currentLevel = StoredLevelIndex(prefs, prefkey::UnlockLevel);
  // Play always starts the highest unlocked level; a level replayed from the grid is forgotten.
  prefs.SetInt(prefkey::CurrentLevel, currentLevel);
  With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayHomeMusic(); });
  UpdateLang();
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.showBannerAd(); });
}

void MainMenu::UpdateLang() {
  // Players count levels from 1; wide, so the last int index still has a number to show.
  const long long shown = static_cast<long long>(currentLevel) + 1;
  // Index 4 shows as 5, and index 2147483647 as 2147483648, which a 32-bit int could not hold.
  SetLabel(*this, currentLevelText, "currentLevelText", Localise(*this, textkey::Level) + " " + std::to_string(shown));
  SetLabel(*this, tapToPlayTxt, "tapToPlayTxt", Localise(*this, textkey::TapToPlay));
}

void MainMenu::ShowPanel(const Ref<GameObject>& panel, const char* field) {
  // The cue comes before the panel lookup, so a click is answered even when the panel is gone.
  PlayClickCue(*this);
  if (GameObject* go = panel.get())
    go->SetActive(true);
  else
    ReportGone(*this, field);
}

void MainMenu::ShowSetting() { ShowPanel(settingPanel, "settingPanel"); }
void MainMenu::ShowLevelSelection() { ShowPanel(levelSelectionPanel, "levelSelectionPanel"); }

void MainMenu::OnButtonPlayClick() {
  PlayClickCue(*this);
  engine().LoadScene("Game");
}

void MainMenu::Reflect(TypeBuilder<MainMenu>& t) {
  t.Required("currentLevelText", &MainMenu::currentLevelText)
      .Required("tapToPlayTxt", &MainMenu::tapToPlayTxt)
      .Required("levelSelectionPanel", &MainMenu::levelSelectionPanel)
      .Required("settingPanel", &MainMenu::settingPanel);
  t.Method("UpdateLang", &MainMenu::UpdateLang)
      .Method("ShowSetting", &MainMenu::ShowSetting)
      .Method("ShowLevelSelection", &MainMenu::ShowLevelSelection)
      .Method("OnButtonPlayClick", &MainMenu::OnButtonPlayClick);
  t.Published(instance);
}

}  // namespace sp
