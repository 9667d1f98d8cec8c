/*
 * Builds the type registry by passing one registry through each module's register function,
 * platform types first, and returns it by value.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "promotion/PromotionTypes.h"
#include "startup/StartupTypes.h"
#include "ui/GameUiTypes.h"

namespace sp {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  RegisterGameUiTypes(registry);
  RegisterLevelTypes(registry);
  RegisterAdsTypes(registry);
  RegisterPromotionTypes(registry);
  RegisterStartupTypes(registry);
  return registry;
}

}  // namespace sp
