#include "app/GameTypes.h"

#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "promotion/PromotionTypes.h"
#include "ui/GameUiTypes.h"

namespace sp {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  RegisterGameUiTypes(registry);
  RegisterLevelTypes(registry);
  RegisterPromotionTypes(registry);
  return registry;
}

}  // namespace sp
