/*
 * Plays a tween sequence built in Awake and lets its completion end the dialog:
 * OnAnimationComplete resets the level and destroys the object.
 */
#include "ui/GameoverDialog.h"

#include "level/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/tween/TweenSystem.h"
#include "ui/MenuSupport.h"
#include "ui/TextKeys.h"

namespace sp {

void GameoverDialog::Awake() {
  Sequence sequence;
  if (RectTransform* center = centerText.get()) {
    Transform& t = center->transform();
    // The steps are relative, so the start must be zero: x and y go from 0 to 1 and back to 0,
    // while z stays 0.
    t.SetLocalScale(Vector3{0, 0, 0});
    sequence.Append(ScaleBy(t, {1, 1, 0}, kStepSeconds, Ease::OutCubic))
        .Append(ScaleBy(t, {-1, -1, 0}, kStepSeconds, Ease::OutCubic));
  } else {
    engine().log().Error(Describe() + ": no centerText to animate");
  }
  if (Image* image = panel.get())
    sequence.Append(FadeTo(*image, 0, kStepSeconds, Ease::OutCubic));
  else
    engine().log().Error(Describe() + ": no panel to fade");
  // Set outside both branches, so the level is still reset when a reference is missing. With all
  // three steps that comes after 3 seconds, with the fade alone after 1.
  sequence.OnComplete([this] { OnAnimationComplete(); });
  TweenSystem::Of(engine()).Play(*this, std::move(sequence));
  SetLabel(*this, wastedTxt, "wastedTxt", Localise(*this, textkey::Wasted));
}

// Runs once: the tween system takes the completion out of the sequence when it calls it.
void GameoverDialog::OnAnimationComplete() {
  With(*this, GameManager::instance, [](GameManager& game) { game.ResetLevel(); });
  engine().Destroy(gameObject());
}

void GameoverDialog::Reflect(TypeBuilder<GameoverDialog>& t) {
  t.Field("centerText", &GameoverDialog::centerText).Field("panel", &GameoverDialog::panel).Field("wastedTxt", &GameoverDialog::wastedTxt);
}

}  // namespace sp
