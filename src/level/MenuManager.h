#pragma once
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// Spawns the level's result dialogs from the scene's templates. It keeps no handle on them: each
// dialog destroys itself when it is done.
class MenuManager : public Component {
 public:
  static inline Published<MenuManager> instance{"MenuManager.instance"};

  TemplatePtr gameClearPanel;    // victory dialog
  TemplatePtr gameRetrivePanel;  // continue dialog
  TemplatePtr gameOverPanel;     // game-over dialog

  void Awake() override;

  void ShowLevelClear();
  void ShowRetrieve();
  void ShowGameOver();

  static void Reflect(TypeBuilder<MenuManager>& t);

 private:
  // A new copy at the origin, unrotated, at the top level of the scene.
  void Spawn(const TemplatePtr& tpl, const char* field);
};

}  // namespace sp
