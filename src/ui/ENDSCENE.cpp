#include "ui/ENDSCENE.h"

#include "platform/engine/Engine.h"

namespace sp {

// What objects hold in memory stays: the switches and the language last until the next launch.
void ENDSCENE::RESTART() {
  engine().prefs().DeleteAll();
  engine().LoadScene("Home");
}

void ENDSCENE::Reflect(TypeBuilder<ENDSCENE>& t) { t.Method("RESTART", &ENDSCENE::RESTART); }

}  // namespace sp
