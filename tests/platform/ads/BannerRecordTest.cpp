/*
 * Checks the record that each ad sandbox keeps of a banner against the calls made on it and the
 * callbacks it raises. The tests set the device's ad options, open the world, create or load a
 * banner, step frames until a callback has been noted, and then compare the record and the noted
 * list. The options have to be set before Open, because the services are made from them. Positions
 * and visibility are read straight after the call that sets them, while load results need frames
 * to pass.
 */
#include <gtest/gtest.h>

#include "AdSandboxWorld.h"

namespace sp {
// Found by argument lookup, so a failed comparison prints the record.
void PrintTo(const BannerRecord& r, std::ostream* os);
// The two flags are printed only when true, so a missing word in a failure message means false.
void PrintTo(const BannerRecord& r, std::ostream* os) {
  *os << r.network << " " << r.placement << " " << PositionName(r.position) << (r.loaded ? " loaded" : "")
      << (r.visible ? " visible" : "");
}
}  // namespace sp

namespace sp::test {
namespace {

TEST(BannerRecord, AMobileAdsBannerIsRecordedWithItsUnitAndPositionAndShowsOnceLoaded) {
  for (bool fills : {true, false}) {
    SCOPED_TRACE(fills ? "fills" : "no fill");
    AdSandboxWorld w;
    w.world.device.ads.mobileAds.bannerFills = fills;
    PhoneServices& phone = w.Open();
    auto banner = phone.mobileAds().CreateBanner("unit-b", {320, 100}, BannerPosition::BottomRight);
    std::vector<std::string> heard;
    banner->loaded.Add([&] { heard.push_back("loaded"); });
    banner->loadFailed.Add([&](const AdFailure& f) { heard.push_back("failed " + f.Text()); });
    banner->Load({});
    // Hide and then Show while the load is still pending: the last call wins, so the record below
    // is visible although not loaded.
    banner->Hide();
    banner->Show();
    // Held by reference, so records[0] shows the load result further down without being fetched
    // again.
    const auto& records = phone.mobileAdsSandbox().banners();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (BannerRecord{"mobile-ads", "unit-b", BannerPosition::BottomRight, false, true}));
    w.Until([&] { return !heard.empty(); });
    EXPECT_EQ(heard, std::vector<std::string>{fills ? "loaded" : "failed code 3: No fill."});
    EXPECT_EQ(records[0].loaded, fills);
    EXPECT_EQ(banner->ResponseInfo().has_value(), fills);
    const auto trace = w.world.TraceOf("ad");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "mobile-ads create banner #1 for unit-b 320x100 at bottom-right"),
              trace.end());
  }
}

TEST(BannerRecord, TheGameAdsBannerTakesThePositionSetBeforeEachShow) {
  AdSandboxWorld w;
  PhoneServices& phone = w.Open();
  GameAds& ads = phone.gameAds();
  std::vector<std::string> heard;
  ads.SetBannerPosition(BannerPosition::TopCenter);
  ads.LoadBanner("Banner_Android", {[&] { heard.push_back("loaded"); }, [&](const std::string& m) { heard.push_back(m); }});
  w.Until([&] { return !heard.empty(); });
  ASSERT_EQ(heard, std::vector<std::string>{"loaded"});
  const auto& records = phone.gameAdsSandbox().banners();
  ASSERT_EQ(records.size(), 1u);
  // Loading alone does not show the banner: loaded is true and visible is still false.
  EXPECT_EQ(records[0], (BannerRecord{"game-ads", "Banner_Android", BannerPosition::TopCenter, true, false}));

  GameBannerShowOptions show{{}, [&] { heard.push_back("shown"); }, [&] { heard.push_back("hidden"); }};
  ads.SetBannerPosition(BannerPosition::BottomRight);
  ads.ShowBanner("Banner_Android", show);
  EXPECT_EQ(records[0], (BannerRecord{"game-ads", "Banner_Android", BannerPosition::BottomRight, true, true}));
  ads.SetBannerPosition(BannerPosition::TopLeft);
  // A second show without a hide between moves the banner to the new position and raises "shown"
  // again, hence the two entries in the final list.
  ads.ShowBanner("Banner_Android", show);
  EXPECT_EQ(records[0].position, BannerPosition::TopLeft);
  ads.HideBanner();
  EXPECT_FALSE(records[0].visible);
  EXPECT_TRUE(records[0].loaded) << "hiding does not destroy it";
  // The record changed at once, but the callbacks are given two frames to arrive before the list
  // is compared.
  w.world.Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "shown", "shown", "hidden"}));
}

TEST(BannerRecord, AGameAdsBannerThatFailsToLoadReportsItsMessageAndIsNotShown) {
  AdSandboxWorld w;
  w.world.device.ads.gameAds.bannerFills = false;
  PhoneServices& phone = w.Open();
  std::vector<std::string> heard;
  phone.gameAds().LoadBanner("Banner_Android", {[&] { heard.push_back("loaded"); }, [&](const std::string& m) { heard.push_back(m); }});
  // Asked while the load is still pending. The failed load must leave the record in place, since
  // at(0) throws on an empty list, and not visible.
  phone.gameAds().ShowBanner("Banner_Android", {});
  w.Until([&] { return !heard.empty(); });
  EXPECT_EQ(heard, std::vector<std::string>{"NO_FILL: the sandbox network has no banner"});
  EXPECT_FALSE(phone.gameAdsSandbox().banners().at(0).visible);
}

TEST(BannerRecord, ABannerReloadedOnEveryErrorFailsOnceAFrameAndNeverSpinsWithinOne) {
  // The game loads the banner again at once on every error; with no latency the sandbox still
  // reports each error at the next frame, so the frame loop goes on.
  AdSandboxWorld w;
  w.world.device.ads.gameAds.bannerFills = false;
  w.world.device.ads.gameAds.loadSeconds = 0;
  PhoneServices& phone = w.Open();
  int errors = 0;
  // A std::function, so that the body can call itself by name from the error callback.
  std::function<void()> load = [&] {
    phone.gameAds().LoadBanner("Banner_Android", {{}, [&](const std::string&) {
                                                    ++errors;
                                                    load();
                                                  }});
  };
  load();
  w.world.Frames(10);
  // The first load fails in frame 1 and each reload in the frame after it, so 10 frames give 10
  // errors. An error raised inside LoadBanner would recurse without end.
  EXPECT_EQ(errors, 10);
}

}  // namespace
}  // namespace sp::test
