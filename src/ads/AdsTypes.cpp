#include "ads/AdsTypes.h"

#include "ads/ADManager.h"

namespace sp {

void RegisterAdsTypes(TypeRegistry& registry) { registry.Add<ADManager>("ADManager"); }

}  // namespace sp
