#pragma once
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Image.h"

namespace sp {

// The two-answer panel of a question: shows the question's pictures, takes exactly one tap, marks
// it with a right or wrong icon and hands the verdict to the level controller. It never shows or
// hides itself.
class LevelManager;

class OptionController : public Component {
 public:
  Ref<Image> answerIcon1, answerIcon2;  // the pictures of answers 1 and 2
  Ref<Image> resultIcon1, resultIcon2;  // the right/wrong mark over each answer
  SpritePtr trueSprite;
  SpritePtr falseSprite;

  void Start() override;

  // Prepares the panel for the current question: its pictures, both marks hidden, one tap open.
  void ResetOption();
  void OnOptBtn1Click();
  void OnOptBtn2Click();

  // Whether the panel still takes a tap.
  bool accepting() const { return isButtonClick_; }

  static void Reflect(TypeBuilder<OptionController>& t);

 private:
  void ShowPictures(const LevelManager& lm);
  void OnOptionClick(int option, const Ref<Image>& resultIcon);

  bool isButtonClick_ = false;
};

}  // namespace sp
