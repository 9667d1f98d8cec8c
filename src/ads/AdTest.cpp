/*
 * Routes each button handler to the published ad controller, so a press here moves the same
 * cooldown, count and rotations as other requests to it.
 */
#include "ads/AdTest.h"

#include "ads/OrvAds.h"

namespace sp {

void AdTest::Menu() {
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.showBannerAd(); });
}
void AdTest::LC() {
  // The delay is read at the press; with its default of 0 Show_Ad schedules nothing.
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.Show_Ad(AdSettings::current.AddDelay, "LC"); });
}
void AdTest::LF() {
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.Show_Ad(AdSettings::current.AddDelay_lf, "LF"); });
}
void AdTest::rewardCoins() {
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.ShowReward_order(OrvAds::Coins_reward); });
}
void AdTest::rewardHealth() {
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.ShowReward_order(OrvAds::Health_reward); });
}

void AdTest::Reflect(TypeBuilder<AdTest>& t) {
  t.Method("Menu", &AdTest::Menu)
      .Method("LC", &AdTest::LC)
      .Method("LF", &AdTest::LF)
      .Method("rewardCoins", &AdTest::rewardCoins)
      .Method("rewardHealth", &AdTest::rewardHealth);
}

}  // namespace sp
