#pragma once
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {

// The in-level overlay: this level's number, the next one's, and the three-segment stage bar that
// marks the level's questions as pending, right or wrong.
class GamePlayMenu : public Component {
 public:
  static inline Published<GamePlayMenu> instance{"GamePlayMenu.instance"};

  Ref<Text> levelTxt;
  Ref<Text> nextLevelTxt;
  std::vector<Ref<Image>> stages;  // questions 1, 2 and 3
  SpritePtr levelNormal;
  SpritePtr levelSuccess;
  SpritePtr levelFail;

  void Awake() override;
  void Start() override;

  void Init();
  void SetSuccessStage();
  void SetFailStage();
  void SetNormalStage();

  static void Reflect(TypeBuilder<GamePlayMenu>& t);

 private:
  // Paints the bar for question q: questions before it right, q with `current`, the rest pending.
  // A q outside the bar leaves it as it is; the first level paints every segment with a result.
  void Paint(const SpritePtr& current, bool wholeBarOnFirstLevel);
  void Put(const SpritePtr& a, const SpritePtr& b, const SpritePtr& c);
};

}  // namespace sp
