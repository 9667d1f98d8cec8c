/*
 * Registers the ad components, each under a text name spelled like its class.
 */
#include "ads/AdsTypes.h"

#include "ads/ADManager.h"
#include "ads/AdTest.h"
#include "ads/OrvAds.h"
#include "ads/Resultmanager.h"

namespace sp {

void RegisterAdsTypes(TypeRegistry& registry) {
  registry.Add<OrvAds>("OrvAds");
  registry.Add<Resultmanager>("Resultmanager");
  registry.Add<AdTest>("AdTest");
  registry.Add<ADManager>("ADManager");
}

}  // namespace sp
