#include "app/GameTypes.h"

#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "startup/StartupTypes.h"
#include "ui/GameUiTypes.h"

namespace sp {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  RegisterGameUiTypes(registry);
  RegisterLevelTypes(registry);
  RegisterStartupTypes(registry);
  return registry;
}

}  // namespace sp
