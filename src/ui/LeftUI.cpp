/*
 * Publishes the component on Awake and writes the coin number it is handed into its label, logging
 * an error when the label is missing.
 */
#include "ui/LeftUI.h"

#include "platform/engine/Engine.h"

namespace sp {

void LeftUI::Awake() { instance.Publish(this); }

void LeftUI::UpdateUICoin(int coin) {
  if (Text* t = GoldTxt.get())
    t->SetText(std::to_string(coin));
  else
    engine().log().Error("LeftUI: no GoldTxt label to show the coins on");
}

void LeftUI::Reflect(TypeBuilder<LeftUI>& t) {
  t.Field("GoldTxt", &LeftUI::GoldTxt);
  t.Method("UpdateUICoin", &LeftUI::UpdateUICoin);
  t.Published(instance);
}

}  // namespace sp
