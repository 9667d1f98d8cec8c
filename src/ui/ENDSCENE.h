#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// The end screen after the last level: its one button starts the game afresh.
class ENDSCENE : public Component {
 public:
  // Erases every stored preference, the localisation's own choice among them, and opens "Home".
  void RESTART();

  static void Reflect(TypeBuilder<ENDSCENE>& t);
};

}  // namespace sp
