/*
 * Ties each promotion component class to the text name it is registered under, in one call on the
 * given registry.
 */
#include "promotion/PromotionTypes.h"

#include "promotion/AppChecker.h"
#include "promotion/GamePromotion.h"
#include "promotion/LoadImageData.h"

namespace sp {

void RegisterPromotionTypes(TypeRegistry& registry) {
  registry.Add<GamePromotion>("GamePromotion");
  registry.Add<LoadImageData>("LoadImageData");
  registry.Add<AppChecker>("AppChecker");
}

}  // namespace sp
