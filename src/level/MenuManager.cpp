/*
 * Shows a result dialog by instantiating one of three templates held in reflected fields. Victory
 * and game over first ask the published AudioManager for a sound, while the continue dialog has
 * none. All three go through Spawn, which handles an empty template field in one place.
 */
#include "level/MenuManager.h"

#include "platform/engine/Engine.h"
#include "ui/AudioManager.h"

namespace sp {

void MenuManager::Awake() { instance.Publish(this); }

// The field name is used only in the log line. A missing template costs the dialog but not the
// sound, which was requested before this call.
void MenuManager::Spawn(const TemplatePtr& tpl, const char* field) {
  if (!tpl) {
    engine().log().Error(std::string("MenuManager: no dialog template in ") + field + "; nothing shown");
    return;
  }
  engine().Instantiate(*tpl, Vector3{}, Vector3{}, nullptr);
}

// Each sound starts before its dialog appears.
void MenuManager::ShowLevelClear() {
  With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayWin(); });
  Spawn(gameClearPanel, "gameClearPanel");
}

void MenuManager::ShowRetrieve() { Spawn(gameRetrivePanel, "gameRetrivePanel"); }

void MenuManager::ShowGameOver() {
  With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayFail(); });
  Spawn(gameOverPanel, "gameOverPanel");
}

void MenuManager::Reflect(TypeBuilder<MenuManager>& t) {
  t.Field("gameClearPanel", &MenuManager::gameClearPanel)
      .Field("gameRetrivePanel", &MenuManager::gameRetrivePanel)
      .Field("gameOverPanel", &MenuManager::gameOverPanel);
  t.Method("ShowLevelClear", &MenuManager::ShowLevelClear)
      .Method("ShowRetrieve", &MenuManager::ShowRetrieve)
      .Method("ShowGameOver", &MenuManager::ShowGameOver);
  t.Published(instance);
}

}  // namespace sp
