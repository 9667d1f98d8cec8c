#include "level/OptionController.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "ui/AudioManager.h"

namespace sp {
namespace {
void SetShown(const Ref<Image>& icon, bool shown) {
  if (Image* i = icon.get()) i->gameObject().SetActive(shown);
}
}  // namespace

// The panel starts hidden, so this runs the frame after the first question opened it, before that
// frame's taps: it prepares the same question that ResetOption did.
void OptionController::Start() {
  With(*this, LevelManager::instance, [this](LevelManager& lm) {
    if (lm.levelData) ShowPictures(lm);  // before the level is loaded there is nothing to take
  });
  isButtonClick_ = true;
}

void OptionController::ShowPictures(const LevelManager& lm) {
  const auto pair = lm.OptionSpriteAt(lm.currentSubLevel, "the option panel's pictures");
  // Without this question's pictures, show none rather than the previous question's.
  if (Image* i = answerIcon1.get()) i->SetSprite(pair ? pair->Option1 : nullptr);
  if (Image* i = answerIcon2.get()) i->SetSprite(pair ? pair->Option2 : nullptr);
}

void OptionController::ResetOption() {
  With(*this, LevelManager::instance, [this](LevelManager& lm) { ShowPictures(lm); });
  SetShown(resultIcon1, false);
  SetShown(resultIcon2, false);
  isButtonClick_ = true;
}

void OptionController::OnOptBtn1Click() { OnOptionClick(1, resultIcon1); }
void OptionController::OnOptBtn2Click() { OnOptionClick(2, resultIcon2); }

void OptionController::OnOptionClick(int option, const Ref<Image>& resultIcon) {
  if (!isButtonClick_) return;  // one verdict per opening
  With(*this, AudioManager::instance, [](AudioManager& a) { a.PlayClick(); });
  isButtonClick_ = false;
  SetShown(resultIcon, true);

  // Judge before calling the level controller: a right answer moves the index to the next question.
  // A question without a valid answer (missing, or not 1 or 2) has no right button.
  std::optional<int> answer;
  With(*this, LevelManager::instance, [&](LevelManager& lm) { answer = lm.RightAnswer("judging the answer"); });
  const bool right = answer && *answer == option;
  With(*this, GameManager::instance, [right](GameManager& gm) {
    if (right)
      gm.GoCorrectScene();
    else
      gm.GoFailScene();
  });
  if (Image* icon = resultIcon.get()) icon->SetSprite(right ? trueSprite : falseSprite);
}

void OptionController::Reflect(TypeBuilder<OptionController>& t) {
  t.Field("answerIcon1", &OptionController::answerIcon1)
      .Field("answerIcon2", &OptionController::answerIcon2)
      .Field("resultIcon1", &OptionController::resultIcon1)
      .Field("resultIcon2", &OptionController::resultIcon2)
      .Field("trueSprite", &OptionController::trueSprite)
      .Field("falseSprite", &OptionController::falseSprite);
  t.Method("ResetOption", &OptionController::ResetOption)
      .Method("OnOptBtn1Click", &OptionController::OnOptBtn1Click)
      .Method("OnOptBtn2Click", &OptionController::OnOptBtn2Click);
}

}  // namespace sp
