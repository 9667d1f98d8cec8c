#include "ui/GameUiTypes.h"

#include "ui/AudioManager.h"
#include "ui/ButtonLanguage.h"
#include "ui/DontDestroyObj.h"
#include "ui/ENDSCENE.h"
#include "ui/LeftUI.h"
#include "ui/LevelSelectionMenu.h"
#include "ui/MainMenu.h"
#include "ui/SettingDialog.h"
#include "ui/SoundClick.h"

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
}

}  // namespace sp
