/*
 * Turns timeline marker calls into calls on the published level controller or camera, each reached
 * through With, so no pointer to either is kept here. The two result signals also switch camera
 * following off, through the same StopCameraFollow that a marker can name. LevelTemplateWalker
 * compares marker methods with the strings in Reflect, so a rename has to be made in both places.
 */
#include "level/LevelSignalReceiver.h"

#include "level/GameManager.h"
#include "level/PlayerCameraFollow.h"
#include "platform/engine/Engine.h"

namespace sp {

void LevelSignalReceiver::OpenOption() {
  With(*this, GameManager::instance, [](GameManager& gm) { gm.OpenOption(); });
}

void LevelSignalReceiver::CloseOptions() {
  With(*this, GameManager::instance, [](GameManager& gm) { gm.CloseOption(); });
}

// The level's end runs in full first; only then does the camera stop, so it stays still under
// the dialog.
void LevelSignalReceiver::SignalVictory() {
  With(*this, GameManager::instance, [](GameManager& gm) { gm.OnVictory(); });
  StopCameraFollow();
}

// Same order as SignalVictory: a follow flag turned on during OnGameover still ends up false.
void LevelSignalReceiver::SignalGameover() {
  With(*this, GameManager::instance, [](GameManager& gm) { gm.OnGameover(); });
  StopCameraFollow();
}

void LevelSignalReceiver::StartCameraFollow() {
  With(*this, PlayerCameraFollow::instance, [](PlayerCameraFollow& cam) { cam.isCamFollow = true; });
}

void LevelSignalReceiver::StopCameraFollow() {
  With(*this, PlayerCameraFollow::instance, [](PlayerCameraFollow& cam) { cam.isCamFollow = false; });
}

void LevelSignalReceiver::TextID(int id) { engine().log().Info("ID " + std::to_string(id)); }

void LevelSignalReceiver::Reflect(TypeBuilder<LevelSignalReceiver>& t) {
  t.Method("OpenOption", &LevelSignalReceiver::OpenOption)
      .Method("CloseOptions", &LevelSignalReceiver::CloseOptions)
      .Method("SignalVictory", &LevelSignalReceiver::SignalVictory)
      .Method("SignalGameover", &LevelSignalReceiver::SignalGameover)
      .Method("StartCameraFollow", &LevelSignalReceiver::StartCameraFollow)
      .Method("StopCameraFollow", &LevelSignalReceiver::StopCameraFollow)
      .Method("TextID", &LevelSignalReceiver::TextID);
}

}  // namespace sp
