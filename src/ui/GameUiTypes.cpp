#include "ui/GameUiTypes.h"

#include "ui/AudioManager.h"
#include "ui/GameoverDialog.h"
#include "ui/LeftUI.h"
#include "ui/MyToast.h"
#include "ui/ReviveDialog.h"
#include "ui/VictoryDialog.h"

namespace sp {

void RegisterGameUiTypes(TypeRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<LeftUI>("LeftUI");
  registry.Add<ReviveDialog>("ReviveDialog");
  registry.Add<VictoryDialog>("VictoryDialog");
  registry.Add<GameoverDialog>("GameoverDialog");
  registry.Add<MyToast>("MyToast");
}

}  // namespace sp
