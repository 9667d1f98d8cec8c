#include "app/GameTypes.h"

#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "ui/GameUiTypes.h"

namespace sp {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  RegisterGameUiTypes(registry);
  RegisterLevelTypes(registry);
  return registry;
}

}  // namespace sp
