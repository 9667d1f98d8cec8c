/*
 * Enters the component classes of menus, dialogs and sound in the type registry, each under a
 * string equal to its class name. A class added to this group needs its own line here before the
 * registry can know it by that name.
 */
#include "ui/GameUiTypes.h"

#include "ui/AudioManager.h"
#include "ui/ButtonLanguage.h"
#include "ui/DontDestroyObj.h"
#include "ui/ENDSCENE.h"
#include "ui/GameoverDialog.h"
#include "ui/LeftUI.h"
#include "ui/LevelSelectionMenu.h"
#include "ui/MainMenu.h"
#include "ui/MyToast.h"
#include "ui/ReviveDialog.h"
#include "ui/SettingDialog.h"
#include "ui/SoundClick.h"
#include "ui/VictoryDialog.h"

namespace sp {

void RegisterGameUiTypes(TypeRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<LeftUI>("LeftUI");
  registry.Add<MainMenu>("MainMenu");
  registry.Add<LevelSelectionMenu>("LevelSelectionMenu");
  registry.Add<SettingDialog>("SettingDialog");
  registry.Add<SoundClick>("SoundClick");
  registry.Add<ButtonLanguage>("ButtonLanguage");
  registry.Add<ENDSCENE>("ENDSCENE");
  registry.Add<DontDestroyObj>("DontDestroyObj");
  // These three are the dialogs that CheckDialogTemplate accepts on a template's root.
  registry.Add<ReviveDialog>("ReviveDialog");
  registry.Add<VictoryDialog>("VictoryDialog");
  registry.Add<GameoverDialog>("GameoverDialog");
  registry.Add<MyToast>("MyToast");
}

}  // namespace sp
