#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

// The targets of a level timeline's markers. Stateless: each forwards to the level controller or
// the camera, or writes a debug line.
class LevelSignalReceiver : public Component {
 public:
  void OpenOption();
  void CloseOptions();
  void SignalVictory();
  void SignalGameover();
  void StartCameraFollow();
  void StopCameraFollow();
  void TextID(int id);

  static void Reflect(TypeBuilder<LevelSignalReceiver>& t);
};

}  // namespace sp
