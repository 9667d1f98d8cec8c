#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sp {

// The short animation after a skipped continue: the centre grows and shrinks, the panel fades,
// then the level replays from its start and the dialog goes. It takes no input.
class GameoverDialog : public Component {
 public:
  static constexpr float kStepSeconds = 1.0f;  // each of the three steps

  Ref<RectTransform> centerText;
  Ref<Image> panel;
  Ref<Text> wastedTxt;

  void Awake() override;

  static void Reflect(TypeBuilder<GameoverDialog>& t);

 private:
  void OnAnimationComplete();
};

}  // namespace sp
