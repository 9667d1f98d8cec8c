/*
 * Puts an OrvAds component on a new object that survives scene loads.
 */
#include "support/AdMediation.h"

#include "ads/OrvAds.h"

namespace sp::test {

void KeepAdMediation(Engine& engine) {
  GameObject& go = engine.CreateObject("Ad mediation");
  go.AddComponent<OrvAds>();
  engine.DontDestroyOnLoad(go);
}

}  // namespace sp::test
