#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "ui/GameUiTypes.h"

namespace sp {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  RegisterGameUiTypes(registry);
  RegisterLevelTypes(registry);
  RegisterAdsTypes(registry);
  return registry;
}

}  // namespace sp
