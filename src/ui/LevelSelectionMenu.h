#pragma once
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Text.h"

namespace sp {

// The level grid of the home screen: one item per level, painted unlocked, current or locked
// against "UnlockLevel"; an item starts its level when that level is open.
class LevelSelectionMenu : public Component {
 public:
  // Item i stands for level index i; each has an Image and a child "Text" with a Text.
  std::vector<Ref<GameObject>> levelItemLst;
  SpritePtr unlockSpr;
  SpritePtr currentSpr;
  SpritePtr lockSpr;
  Ref<Text> levelTxt;

  void OnEnable() override;
  void Start() override;

  void Refresh();
  void SelectLevel(int _index);
  void OnBtnCloseClick();

  static void Reflect(TypeBuilder<LevelSelectionMenu>& t);

 private:
  void PaintItem(GameObject& item, int index, int unlocked);
};

}  // namespace sp
