#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {

// Closes a won level: the coins it granted, a video offer from the start, and after 3 s the next
// level, a replay and the home menu.
class VictoryDialog : public Component {
 public:
  static constexpr double kRevealDelay = 3.0;  // seconds before the three ways on appear

  Ref<Text> coinTxt;
  Ref<Text> claimTxt;
  Ref<Text> youAreHeroTxt;
  Ref<Button> watchVideo;
  Ref<Button> btnPlayNextLevel;  // these three start at scale 0 in the template
  Ref<Button> btnReset;
  Ref<Button> btnBack;

  void OnEnable() override;
  void Start() override;
  Routine ActiveBtn();

  void OnBtnWatchClick();
  void OnBtnBackClick();
  void OnBtnRestartClick();
  void OnBtnNextLevelClick();

  static void Reflect(TypeBuilder<VictoryDialog>& t);
};

}  // namespace sp
