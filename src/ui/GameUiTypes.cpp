#include "ui/GameUiTypes.h"

#include "ui/AudioManager.h"
#include "ui/LeftUI.h"

namespace sp {

void RegisterGameUiTypes(TypeRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<LeftUI>("LeftUI");
}

}  // namespace sp
