#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/ui/Text.h"

namespace sp {

// The menu ad: a panel of the loading scene that promotes another game at launch with the
// downloaded picture, a title and a link. Both of its buttons leave the loading scene for the scene
// of build index 1; the open button (and the close button when "forceOpen" is on) opens the link.
class GamePromotion : public Component {
 public:
  static inline Published<GamePromotion> mee{"GamePromotion.mee"};

  Ref<GameObject> GamePromotion_obj;  // scene value: the panel, hidden until the menu ad shows
  std::vector<Ref<GameObject>> GameInfo;  // scene value: the first carries the picture's image
  Ref<Text> AddTitleTxt;              // scene value: the title
  std::optional<std::string> MenuadUrl;  // the link, copied from the ad settings when shown

  void Awake() override;

  // Shows the menu ad from the ad settings, or moves straight on when it is switched off.
  void ShowMenuAd();
  void CallNextScene();
  // Button targets.
  void OpenUrl();
  void CloseMenuad();

  // Hides the start-up logo and loads the scene of build index 1: how the loading scene is left,
  // with or without a menu-ad component in it.
  static void LeaveLoadingScene(Component& caller);

  static void Reflect(TypeBuilder<GamePromotion>& t);

 private:
  void HidePanel();
  void ShowPicture();
  void Open();
};

}  // namespace sp
