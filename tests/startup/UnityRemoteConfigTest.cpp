/*
 * Plays a loading scene that holds the UnityRemoteConfig component and follows it from service
 * start through sign-in and fetch to the handler that applies the settings. Tests open the world,
 * configure the services, then step frames until the scene changes or a log line appears. Results
 * are read from AdSettings::current, the log, the traced hand-overs and the active scene. The
 * settings are process-wide, so StartupWorld resets them when it is built and when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "startup/StartupHarness.h"
#include "support/LocalHttpServer.h"

namespace sp::test {
namespace {
using Act = LocalHttpServer::Act;
using Lines = std::vector<std::string>;

// The handler logs this line when it runs. Tests wait on it when the scene is not going to change,
// or when they need to act before it does.
bool Handled(StartupWorld& w) { return w.LogHas("RemoteConfig fetched app config: "); }

TEST(RemoteSettingsStartup, AnEmptyConfigurationMovesOnWithTheBuiltInSettings) {
  StartupWorld w(kRemoteConfigObject, "{}");
  w.Open();
  w.Configure("");
  ASSERT_TRUE(w.RunUntil([&] { return w.Scene() == "Next"; }));
  // An empty object gives no "uuu" lines, and nothing follows the dashes because needMenuAd was
  // not set.
  EXPECT_EQ(w.LogFrom("RemoteConfig fetched"),
            (Lines{"info RemoteConfig fetched app config: {}", "error ---------------------------"}));
  EXPECT_EQ(w.HandOvers(), (Lines{"OrvAds.logo hide", "OrvAds.StartIntilizeAds"}));
  EXPECT_EQ(UnityRemoteConfig::remoteDataStr, "{}");
  EXPECT_FALSE(AdSettings::current.NeedMenuAd);
  EXPECT_EQ(AdSettings::current.admobBanner, "yes_tm");
}

TEST(RemoteSettingsStartup, KeysAreReadInTheDeviceCultureAndABadNumberChangesOnlyItself) {
  LocalHttpServer server;
  // The number 2.5 and the string "2.5" are both sent on purpose. The number is turned into text
  // in the device culture, "2,5", and reads back as 2.5. The string keeps its point, which this
  // culture takes for a group separator, so it becomes 25.
  server.Serve("/config", {Act::Answer, 200,
                           R"({"AddDelay_lc": 2.5, "AddDelay_lf": "2.5", "Ratenum": "ten", "needMenuAd": true,
                               "NeedMenuAd": "yes", "AddtoAddDelay": 30, "showads": "yes", "extra": null})"});
  StartupWorld w(kRemoteConfigObject);
  DeviceProfile comma;
  comma.decimalSeparator = ',';
  comma.groupSeparator = '.';
  w.Open(comma);
  w.Configure(server.Url("/config"));
  ASSERT_TRUE(w.RunUntil([&] { return w.Scene() == "Next"; }));
  const AdSettings& s = AdSettings::current;
  EXPECT_EQ(s.AddDelay, 2.5f);
  EXPECT_EQ(s.AddDelay_lf, 25.0f);
  // "ten" is no integer, so the field keeps its default 0 while the keys after it are still
  // applied.
  EXPECT_EQ(s.RateAtNum, 0);
  // The JSON value true becomes the text "True". The later key NeedMenuAd differs in case, so it
  // is logged but does not overwrite this with "yes".
  EXPECT_EQ(s.NeedMenuAd, "True");
  EXPECT_EQ(s.MAddDelay, 30.0f);
  EXPECT_EQ(s.showads, "yes");
  // Every key is logged in document order, known or not, and null is shown as an empty value.
  EXPECT_EQ(w.LogFrom("uuu => Key: AddDelay_lc"),
            (Lines{"info uuu => Key: AddDelay_lc | Value: 2,5", "info uuu => Key: AddDelay_lf | Value: 2.5",
                   "info uuu => Key: Ratenum | Value: ten", "info uuu => Key: needMenuAd | Value: True",
                   "info uuu => Key: NeedMenuAd | Value: yes", "info uuu => Key: AddtoAddDelay | Value: 30",
                   "info uuu => Key: showads | Value: yes", "info uuu => Key: extra | Value: ",
                   "error ---------------------------True"}));
  EXPECT_EQ(w.HandOvers(), (Lines{"OrvAds.Addtoadddelay 30", "OrvAds.logo hide", "OrvAds.StartIntilizeAds"}));
}

TEST(RemoteSettingsStartup, TheMenuAdSwitchedOnKeepsTheLoadingSceneForThePictureDownload) {
  StartupWorld w(kRemoteConfigObject, R"({"needMenuAd": "yes", "externalimage": "http://127.0.0.1:1/pic.png"})");
  w.Open();
  w.Configure("");
  // Waits for the handler and not for "Next", since this configuration keeps the scene where it
  // is.
  ASSERT_TRUE(w.RunUntil([&] { return Handled(w); }));
  // Gives a wrongly requested scene change a few frames to show before the scene is checked.
  w.world.Frames(3);
  EXPECT_EQ(w.Scene(), "Loading");
  // With the menu ad on, the picture download takes the place of the "logo hide" hand-over, and
  // the ads are still started.
  EXPECT_EQ(w.HandOvers(),
            (Lines{"LoadImageData.LoadImageNow \"http://127.0.0.1:1/pic.png\"", "OrvAds.StartIntilizeAds"}));
  EXPECT_TRUE(w.LogHas("---------------------------yes"));
  // A second fetch while the component lives raises the handler once more.
  CloudPlatform::Of(w.world.engine()).remoteConfig().FetchConfigs(Json::object(), Json::object());
  w.world.Frames(2);
  EXPECT_EQ(w.CountLogged("RemoteConfig fetched app config: "), 2);
}

// The roads of the start sequence: online or not, services ready or failing, the fetch answered,
// failed or refused. Every road ends in the handler on what the service then holds.
struct FetchRoad {
  const char* name;
  Reachability reach;
  // The first flag lets initialisation succeed, the second lets sign-in succeed; the default
  // allows both.
  CloudSettings cloud;
  LocalHttpServer::Route route;
  bool signedIn;
  // Counted by the server as soon as the request is read, so roads where it hangs or resets count
  // too.
  int requests;
  const char* addtitle;  // what the handler applied: the fetched "Remote" or the bundled "Bundled"
};

class RemoteSettingsFetchRoads : public ::testing::TestWithParam<FetchRoad> {};

TEST_P(RemoteSettingsFetchRoads, EndInTheHandlerOnceAndMoveOn) {
  const FetchRoad& c = GetParam();
  LocalHttpServer server;
  server.Serve("/config", c.route);
  StartupWorld w(kRemoteConfigObject, R"({"addtitle": "Bundled"})");
  DeviceProfile device;
  device.reachability = c.reach;
  w.Open(device);
  w.Configure(server.Url("/config"), c.cloud);
  ASSERT_TRUE(w.RunUntil([&] { return w.Scene() == "Next"; }));
  // Frames played after the scene change, so that a second call of the handler would be caught by
  // the count below.
  w.world.Frames(5);
  EXPECT_EQ(w.CountLogged("RemoteConfig fetched app config: "), 1);
  EXPECT_EQ(CloudPlatform::Of(w.world.engine()).cloud().IsSignedIn(), c.signedIn);
  EXPECT_EQ(server.Hits("/config"), c.requests);
  EXPECT_EQ(AdSettings::current.addtitle, c.addtitle);
  EXPECT_EQ(w.HandOvers(), (Lines{"OrvAds.logo hide", "OrvAds.StartIntilizeAds"}));
}

const LocalHttpServer::Route kRemote{Act::Answer, 200, R"({"addtitle": "Remote"})"};
// Being offline skips both sign-in and request, whereas a failed initialisation or sign-in still
// lets the request go out and its answer apply. An error status, broken JSON, or valid JSON that
// is not an object all leave the bundled title in place. The hanging and endless roads end through
// the two-second total timeout set by StartupWorld::Configure, well inside the 30 seconds RunUntil
// allows.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteSettingsFetchRoads,
    ::testing::Values(
        FetchRoad{"Online", Reachability::ViaLocalNetwork, {}, kRemote, true, 1, "Remote"},
        FetchRoad{"OnlineByCarrier", Reachability::ViaCarrier, {}, kRemote, true, 1, "Remote"},
        FetchRoad{"OfflineNeverSignsInNorRequests", Reachability::NotReachable, {}, kRemote, false, 0, "Bundled"},
        FetchRoad{"InitialisationFails", Reachability::ViaLocalNetwork, {false, true}, kRemote, false, 1, "Remote"},
        FetchRoad{"SignInFails", Reachability::ViaLocalNetwork, {true, false}, kRemote, false, 1, "Remote"},
        FetchRoad{"ServerError", Reachability::ViaLocalNetwork, {}, {Act::Answer, 500, "<html>oops</html>"}, true, 1,
                  "Bundled"},
        FetchRoad{"NotJson", Reachability::ViaLocalNetwork, {}, {Act::Answer, 200, "{\"addtitle\": "}, true, 1,
                  "Bundled"},
        FetchRoad{"NotAnObject", Reachability::ViaLocalNetwork, {}, {Act::Answer, 200, "[\"Remote\"]"}, true, 1,
                  "Bundled"},
        FetchRoad{"ConnectionReset", Reachability::ViaLocalNetwork, {}, {Act::Reset, 200, ""}, true, 1, "Bundled"},
        FetchRoad{"Hangs", Reachability::ViaLocalNetwork, {}, {Act::Hang, 200, ""}, true, 1, "Bundled"},
        FetchRoad{"EndlessBody", Reachability::ViaLocalNetwork, {}, {Act::Endless, 200, ""}, true, 1, "Bundled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingsStartup, InitialisationFailureIsLoggedAndTheFetchStillGoesOut) {
  StartupWorld w(kRemoteConfigObject);
  w.Open();
  // No endpoint is set, so reaching "Next" shows that the sequence carried on to the handler after
  // the failure.
  w.Configure("", {false, true});
  ASSERT_TRUE(w.RunUntil([&] { return w.Scene() == "Next"; }));
  EXPECT_TRUE(w.LogHas("Cloud services not ready: cloud services failed to initialise"));
}

TEST(RemoteSettingsStartup, EachFetchRaisesTheHandlerOnceAndNoneReachesItOnceTheSceneIsGone) {
  StartupWorld w(kRemoteConfigObject, "{}");
  w.Open();
  w.Configure("");
  ASSERT_TRUE(w.RunUntil([&] { return Handled(w); }));
  // The service is reached through the engine, not the scene, so the reference can be used again
  // after the loading scene has gone.
  RemoteConfigService& service = CloudPlatform::Of(w.world.engine()).remoteConfig();
  // The fetch of the start sequence was answered once; the scene load is due.
  w.world.Frames(2);
  EXPECT_EQ(w.Scene(), "Next");
  EXPECT_EQ(w.CountLogged("RemoteConfig fetched app config: "), 1);
  // The start-up component went with its scene: a later fetch must not call into it.
  service.FetchConfigs(Json::object(), Json::object());
  w.world.Frames(3);
  EXPECT_EQ(w.CountLogged("RemoteConfig fetched app config: "), 1);
}

TEST(RemoteSettingsStartup, TheLastFetchedConfigurationIsKeptAcrossLaunches) {
  LocalHttpServer server;
  server.Serve("/config", {Act::Answer, 200, R"({"addtitle": "Fetched"})"});
  server.Serve("/down", {Act::Answer, 503, "down"});
  TempDataDir keep;
  // The cache lies in a directory that outlives the worlds created in the loop, so it is what one
  // launch can pass to the next.
  const std::string cache = (std::filesystem::path(keep.path()) / "prefs.db.remote-config.json").string();
  const char* bundled = R"({"addtitle": "Bundled"})";
  struct Launch {
    const char* endpoint;
    const char* addtitle;
  };
  // The order matters. Without endpoint or cache the bundled title applies; the second launch
  // fetches and stores "Fetched"; the third has no endpoint and the cache beats the bundled file;
  // the fourth gets status 503 and still ends with the cached title.
  for (const Launch& launch : {Launch{"", "Bundled"}, Launch{"/config", "Fetched"}, Launch{"", "Fetched"},
                               Launch{"/down", "Fetched"}}) {
    // A new world per launch resets the settings, so a title cannot carry over in memory.
    StartupWorld w(kRemoteConfigObject, bundled);
    w.Open();
    w.Configure(*launch.endpoint ? server.Url(launch.endpoint) : "", {}, cache);
    ASSERT_TRUE(w.RunUntil([&] { return w.Scene() == "Next"; })) << launch.endpoint;
    EXPECT_EQ(AdSettings::current.addtitle, launch.addtitle) << launch.endpoint;
  }
}

}  // namespace
}  // namespace sp::test
