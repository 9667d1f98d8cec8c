/*
 * Runs the picture download against a local HTTP server and follows it to the menu ad or the next
 * scene. A test sets the device's network state, calls Open, serves its routes and starts the
 * loader, which works on over later frames. Without data the launch moves on and the old picture
 * stays. Data that is no picture still shows the ad, only without one. A good picture is stored,
 * and the network state then decides whether the ad shows.
 */
#include <gtest/gtest.h>

#include "platform/net/ImageDownloader.h"
#include "promotion/MenuAdScene.h"
#include "support/LocalHttpServer.h"
#include "support/TestPictures.h"

namespace sp::promotest {
namespace {
using Act = sp::test::LocalHttpServer::Act;
using sp::test::PngBytes;

class PictureDownload : public ::testing::Test {
 protected:
  // Called by the test itself and not from SetUp, so the device's network state can be set before
  // the scene starts.
  void Open() {
    s.Open();
    // Limits a route that never answers to half a second, well inside the 30 seconds FramesUntil
    // allows.
    ImageDownloader::Of(s.engine()).options.totalTimeoutSeconds = 0.5;
    s.world.log->lines.clear();
    s.world.trace.clear();
    s.settings().NeedMenuAd = "yes";
    s.settings().addtitle = "Velmor Dash 3";
  }
  // Starts the download as the start-up does, and runs frames until the loading scene is left or
  // the panel shows.
  void LoadNow(const std::optional<std::string>& url) {
    s.settings().MenuAdImage = url;
    LoadImageData::mee.get()->LoadImageNow(s.settings().MenuAdImage, s.settings().MenuAd_Image);
    // The scene is tested first: once Next is active, the panel's path finds nothing that panel()
    // could dereference. A failed ASSERT here returns from LoadNow only, not from the test that
    // called it.
    ASSERT_TRUE(s.FramesUntil([&] { return s.scene() != "Loading" || s.panel().activeSelf(); }));
  }
  std::string Url(const std::string& path) const { return server.Url(path); }

  // Declared before the scene, so it is up before the scene is built and torn down only after it.
  sp::test::LocalHttpServer server;
  MenuAdScene s;
};

TEST_F(PictureDownload, AReachableDeviceShowsTheWholePictureWithItsPivotBottomLeft) {
  s.world.device.reachability = Reachability::ViaLocalNetwork;
  Open();
  server.Serve("/promo.png", {Act::Answer, 200, PngBytes(30, 20)});
  LoadNow(Url("/promo.png"));
  const SpritePtr stored = s.settings().MenuAd_Image;
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->rect, (PixelRect{0, 0, 30, 20}));
  EXPECT_EQ(stored->pivot, (Vector2{0, 0}));
  ASSERT_TRUE(stored->texture);
  EXPECT_EQ(stored->texture->width, 30);
  EXPECT_EQ(s.picture().sprite(), stored);
  EXPECT_EQ(s.title().text(), "Velmor Dash 3");
  // The text before the five hyphens is the name of the picture passed in; none was, so the
  // hyphens stand alone.
  EXPECT_EQ(s.LogLines(), (std::vector<std::string>{"error -----", "error start data " + Url("/promo.png"),
                                                    "error cc -->start data ReachableViaLocalAreaNetwork",
                                                    "info ##  w ---- Menu Ad False"}));
  s.world.Frames(3);
  EXPECT_EQ(s.scene(), "Loading") << "the menu ad's buttons lead on";
}

TEST_F(PictureDownload, TheCarrierNetworkCountsAsReachable) {
  s.world.device.reachability = Reachability::ViaCarrier;
  Open();
  server.Serve("/promo.png", {Act::Answer, 200, PngBytes(2, 2)});
  LoadNow(Url("/promo.png"));
  EXPECT_TRUE(s.panel().activeSelf());
  EXPECT_TRUE(s.world.log->Contains(LogLevel::Error, "cc -->start data ReachableViaCarrierDataNetwork"));
}

TEST_F(PictureDownload, AnOfflineDeviceKeepsThePictureButMovesOnWithoutTheMenuAd) {
  s.world.device.reachability = Reachability::NotReachable;
  Open();
  server.Serve("/promo.png", {Act::Answer, 200, PngBytes(4, 4)});
  LoadNow(Url("/promo.png"));
  EXPECT_EQ(s.scene(), "Next");
  ASSERT_TRUE(s.settings().MenuAd_Image) << "the picture made stays stored";
  EXPECT_EQ(s.settings().MenuAd_Image->width, 4);
  const auto lines = s.LogLines();
  // Guards the unsigned subtraction below, which would wrap round with fewer than two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "error cc -->start data NotReachable");
  EXPECT_EQ(lines.back(), "info Error. Check internet connection!");
}

TEST_F(PictureDownload, TheGivenPictureNamesTheFirstLine) {
  Open();
  s.settings().MenuAd_Image = sp::test::BlankPicture(1, 1, "old.png");
  LoadNow(std::nullopt);
  EXPECT_EQ(s.LogLines().front(), "error old.png-----");
}

// One way for a download to yield no data. The time limit set in Open is what ends a hang.
struct NoData {
  const char* name;
  std::optional<sp::test::LocalHttpServer::Route> route;  // none: no address at all
};

void PrintTo(const NoData& n, std::ostream* os) { *os << n.name; }

class PictureWithoutData : public PictureDownload, public ::testing::WithParamInterface<NoData> {};

TEST_P(PictureWithoutData, MovesStraightOnAndLeavesThePictureAsItWas) {
  Open();
  const SpritePtr before = sp::test::BlankPicture(1, 1, "old.png");
  s.settings().MenuAd_Image = before;
  if (GetParam().route) server.Serve("/p.png", *GetParam().route);
  LoadNow(GetParam().route ? std::optional<std::string>(Url("/p.png")) : std::nullopt);
  EXPECT_EQ(s.scene(), "Next");
  EXPECT_EQ(s.settings().MenuAd_Image, before);
  // The cc lines report the network state once data has arrived, so their absence shows that the
  // loader left before that step.
  for (const auto& line : s.LogLines()) EXPECT_EQ(line.find("cc -->"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Table, PictureWithoutData,
                         ::testing::Values(NoData{"NoAddress", std::nullopt},
                                           NoData{"Hangs", sp::test::LocalHttpServer::Route{Act::Hang, 0, ""}},
                                           NoData{"Resets", sp::test::LocalHttpServer::Route{Act::Reset, 0, ""}},
                                           NoData{"SendsForEver", sp::test::LocalHttpServer::Route{Act::Endless, 0, ""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureDownload, TheEmptyAddressIsNoAddress) {
  Open();
  LoadNow(std::string(""));
  EXPECT_EQ(s.scene(), "Next");
  EXPECT_EQ(s.world.TraceOf("net"), (std::vector<std::string>{"image (no address) no request"}));
}

// A response that arrives but holds no usable picture. An error status with an empty body belongs
// here too: the ad shows, whereas it is passed over when no data comes.
struct Broken {
  const char* name;
  int status;
  std::string body;
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenPicture : public PictureDownload, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenPicture, ShowsTheMenuAdWithoutAPictureAndSaysWhy) {
  Open();
  server.Serve("/p.png", {Act::Answer, GetParam().status, GetParam().body});
  LoadNow(Url("/p.png"));
  EXPECT_TRUE(s.panel().activeSelf());
  EXPECT_FALSE(s.picture().sprite());
  EXPECT_FALSE(s.settings().MenuAd_Image);
  EXPECT_EQ(s.title().text(), "Velmor Dash 3");
  EXPECT_TRUE(s.world.log->Contains(LogLevel::Error, "LoadImageData: no picture from " + Url("/p.png") + ": "));
  EXPECT_EQ(s.scene(), "Loading");
}

// The first half of a valid file: it begins as a PNG but lacks its end.
std::string TruncatedPng() {
  const std::string png = PngBytes(64, 64);
  return png.substr(0, png.size() / 2);
}

// HugeInItsHeader announces 20000 x 20000 pixels, 400 million in all or about 1.6 GB at four bytes
// each, in a body that is little more than a header.
INSTANTIATE_TEST_SUITE_P(Table, BrokenPicture,
                         ::testing::Values(Broken{"ErrorPage", 404, "<html><h1>Not Found</h1></html>"},
                                           Broken{"ServerError", 500, ""},
                                           Broken{"TruncatedPng", 200, TruncatedPng()},
                                           Broken{"HugeInItsHeader", 200, sp::test::PngHeaderOnly(20000, 20000)},
                                           Broken{"NotAPicture", 200, "needMenuAd=yes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureDownload, AOnePixelPictureIsAPicture) {
  Open();
  server.Serve("/dot.png", {Act::Answer, 200, PngBytes(1, 1)});
  LoadNow(Url("/dot.png"));
  ASSERT_TRUE(s.picture().sprite());
  EXPECT_EQ(s.picture().sprite()->width, 1);
  EXPECT_EQ(s.picture().sprite()->height, 1);
}

TEST_F(PictureDownload, TheDownloadEndsInALaterFrameAndEachCallKeepsItsOwnAddress) {
  Open();
  server.Serve("/a.png", {Act::Answer, 200, PngBytes(3, 3)});
  server.Serve("/b.png", {Act::Answer, 200, PngBytes(5, 5)});
  LoadImageData& loader = *LoadImageData::mee.get();
  // LoadNow does not fit here, since it stops at the first panel shown and the second download has
  // to end too.
  loader.LoadImageNow(Url("/a.png"), nullptr);
  EXPECT_FALSE(s.panel().activeSelf()) << "the first step only, inside the call";
  loader.LoadImageNow(Url("/b.png"), nullptr);
  EXPECT_EQ(loader.url, Url("/b.png"));
  // A width of 5 marks the picture of /b.png, as the other is 3 wide; the sprite is tested for
  // null before its width is read.
  ASSERT_TRUE(s.FramesUntil([&] { return server.Hits("/b.png") == 1 && s.settings().MenuAd_Image &&
                                         s.settings().MenuAd_Image->width == 5; }));
  // The loader's url already holds the second address, yet the first was requested as well: each
  // call works with its own.
  EXPECT_EQ(server.Hits("/a.png"), 1);
  EXPECT_EQ(s.world.log->Count(LogLevel::Error, "start data " + Url("/a.png")), 1);
  EXPECT_EQ(s.world.log->Count(LogLevel::Info, "##  w ---- Menu Ad False"), 2) << "each ends in its own hand-over";
}

TEST_F(PictureDownload, WithoutAPublishedMenuAdTheLaunchStillGoesOn) {
  Open();
  server.Serve("/promo.png", {Act::Answer, 200, PngBytes(2, 2)});
  // Empties the slot the hand-over reads. From here promotion() has nothing to dereference, so the
  // test watches only the scene.
  GamePromotion::mee.Publish(nullptr);
  LoadImageData::mee.get()->LoadImageNow(Url("/promo.png"), nullptr);
  ASSERT_TRUE(s.FramesUntil([&] { return s.scene() != "Loading"; }));
  EXPECT_EQ(s.scene(), "Next");
  EXPECT_TRUE(s.world.log->Contains(LogLevel::Error, "GamePromotion.mee is not published"));
}

}  // namespace
}  // namespace sp::promotest
