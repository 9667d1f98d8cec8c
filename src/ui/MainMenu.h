#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/ui/Text.h"

namespace sp {

// The home screen. Each load of "Home" makes the highest unlocked level the one to play, starts the
// home music and shows that level's number; its buttons open the two panels or start play.
class MainMenu : public Component {
 public:
  static inline Published<MainMenu> instance{"MainMenu.instance"};

  Ref<Text> currentLevelText;
  Ref<Text> tapToPlayTxt;
  Ref<GameObject> levelSelectionPanel;
  Ref<GameObject> settingPanel;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Both labels in the current language; the language button calls it too.
  void UpdateLang();
  void ShowSetting();
  void ShowLevelSelection();
  void OnButtonPlayClick();

  static void Reflect(TypeBuilder<MainMenu>& t);

 private:
  void ShowPanel(const Ref<GameObject>& panel, const char* field);

  int currentLevel = 0;  // index of the level shown; "UnlockLevel" once the menu has started
};

}  // namespace sp
