#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {

// The continue offer after a wrong answer: a countdown whose end reveals the home button, a
// continue for 200 coins at the question's continue frame, and a skip into the game-over dialog.
// It never closes by itself.
class ReviveDialog : public Component {
 public:
  float countDownMax = 0;  // template value, seconds
  float countdown = 0;     // lowered every frame, never clamped
  Ref<Text> count;
  Ref<Button> btnHome;  // scale 0 in the template until the countdown runs out
  Ref<Text> continueTxt;
  Ref<Text> noThankTxt;

  void Start() override;
  void Update() override;

  void OnBtnWatchVideoClick();
  void OnBtnSkipClick();

  static void Reflect(TypeBuilder<ReviveDialog>& t);

 private:
  void ShowWholeSeconds(float seconds);
};

}  // namespace sp
