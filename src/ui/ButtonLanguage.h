#pragma once
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Image.h"

namespace sp {

// The language button of the settings panel: each press steps to the next of the ten languages,
// shows its flag and re-texts the settings panel and the home menu at once.
class ButtonLanguage : public Component {
 public:
  Ref<Image> flagImage;
  std::vector<SpritePtr> flagList;  // one flag per language, in the localisation service's order

  void OnEnable() override;

  void SetFlags();

  static void Reflect(TypeBuilder<ButtonLanguage>& t);

 private:
  void ShowFlag();

  int currentLanguageIndex = 0;
};

}  // namespace sp
