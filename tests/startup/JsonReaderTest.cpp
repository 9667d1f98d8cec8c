/*
 * Plays the reader's two settings downloads against a local server and checks the log, the
 * settings and the hand-over of the launch. Download starts the per-game request, whose records go
 * into the static AdSettings and decide what follows. With the menu ad on, the common document is
 * fetched next and its end hands over; with the ad off, the per-game step does. After a network
 * error the launch goes on through the menu ad, while an unreadable document is logged and the
 * start-up continues.
 */
#include <gtest/gtest.h>

#include "startup/StartupHarness.h"
#include "support/LocalHttpServer.h"

namespace sp::test {
namespace {
using Act = LocalHttpServer::Act;
using Lines = std::vector<std::string>;

// AddDelay_menu is the marker a per-game body is searched for. The link given as the text null
// lets the common document be applied, and needMenuAd at yes leaves the hand-over to the common
// download.
const char* kGameDoc =
    R"({"gamedata": [{"mkey": "AddDelay_menu", "mvalues": "1"}, {"mkey": "needMenuAd", "mvalues": "yes"},
                     {"mkey": "Ratenum", "mvalues": 3}, {"mkey": "showexternalad", "mvalues": "null"},
                     {"mkey": "externalimage", "mvalues": "http://pic"}]})";
// Its link replaces the null of the per-game document, while its needMenuAd is logged but changes
// no setting.
const char* kCommonDoc =
    R"({"commondata": [{"mkey": "showexternalad", "mvalues": "market://details?id=a.b"},
                       {"mkey": "addtitle", "mvalues": "Title"}, {"mkey": "needMenuAd", "mvalues": "no"}]})";

// The reader in a loading scene, its two endpoints on a local server; a test starts the per-game
// download, as nothing in the game does.
class SettingsDocuments : public ::testing::Test {
 protected:
  SettingsDocuments()
      : w(R"([{"name": "Reader", "components": [{"type": "JsonReader", "Json_MGameUrl": ")" + server.Url("/game") +
          R"(", "Json_CommonUrl": ")" + server.Url("/common") + R"("}]}])") {}

  void Serve(const std::string& game, const std::string& common, int gameStatus = 200) {
    server.Serve("/game", {Act::Answer, gameStatus, game});
    server.Serve("/common", {Act::Answer, 200, common});
  }
  // An empty text writes no file, which is how a missing fallback is set up. The log calls these
  // resources .rtf, though the files written are .txt.
  void Fallbacks(const std::string& doc, const std::string& common) {
    if (!doc.empty()) w.world.data.Write("resources/DocJson.txt", doc);
    if (!common.empty()) w.world.data.Write("resources/CommonJson.txt", common);
  }
  // Opens the scene, starts the per-game download and plays until `done`.
  void Download(const std::function<bool()>& done, const DeviceProfile& device = {}) {
    w.Open(device);
    w.Configure("");
    w.world.Frames(1);
    JsonReader* reader = JsonReader::_instance.get();
    ASSERT_NE(reader, nullptr);
    reader->StartCoroutine(reader->DownloadGameData());
    ASSERT_TRUE(w.RunUntil(done));
  }
  // Covers both ends of a launch without a network error. The two trailing spaces matter: the
  // earlier lines read Download Json success with nothing after it and Download Json successF, so
  // neither matches and only the hand-over line does.
  bool Ended() { return w.LogHas("Download Json success  ") || w.Scene() == "Next"; }

  // Must stay declared before w, whose constructor argument already contains the server's
  // addresses.
  LocalHttpServer server;
  StartupWorld w;
};

// These scenes hold no picture download: the hand-over to it is logged and skipped.
const std::string kNoDownloader = "error LoadImageData.mee is absent; JsonReader skipped the call";

TEST_F(SettingsDocuments, BothDocumentsWithTheirMarkersAndTheMenuAdOnHandOverFromTheCommonDownload) {
  Serve(kGameDoc, kCommonDoc);
  Download([&] { return w.LogHas("Download Json success  "); });
  w.world.Frames(2);
  EXPECT_TRUE(JsonReader::IsNetAvailable);
  // The per-game records are logged once each. The successF line then gives the link and the
  // switch that decide, and the common records are logged twice, first with the vall B prefix. The
  // closing line carries the picture address handed over.
  EXPECT_EQ(w.LogFrom("Download Json success"),
            (Lines{"info Download Json success", std::string("info Data: ") + kGameDoc, "info AddDelay_menu  == 1",
                   "info needMenuAd  == yes", "info Ratenum  == 3", "info showexternalad  == null",
                   "info externalimage  == http://pic", "error ---------------------------",
                   "info Download Json successF null , yes", std::string("info Data: ") + kCommonDoc,
                   "info vall Bshowexternalad  == market://details?id=a.b",
                   "info showexternalad  == market://details?id=a.b", "info vall Baddtitle  == Title",
                   "info addtitle  == Title", "info vall BneedMenuAd  == no", "info needMenuAd  == no",
                   "info Download Json success  http://pic", kNoDownloader}));
  const AdSettings& s = AdSettings::current;
  EXPECT_EQ(s.RateAtNum, 3);
  EXPECT_EQ(s.MenuAdUrl, "market://details?id=a.b");
  EXPECT_EQ(s.addtitle, "Title");
  EXPECT_EQ(s.NeedMenuAd, "yes");  // the common document has no such key
  EXPECT_EQ(w.HandOvers(), (Lines{"LoadImageData.LoadImageNow \"http://pic\"", "OrvAds.StartIntilizeAds"}));
  EXPECT_EQ(w.Scene(), "Loading");
}

TEST_F(SettingsDocuments, AnyOtherLinkThanTheTextNullLeavesTheCommonDocumentUnapplied) {
  // The comparison is exact, so NULL and the empty text are links like any other: the common body
  // is downloaded and logged, but its records change nothing.
  for (const char* link : {"market://x", "", "NULL"}) {
    AdSettings::current = AdSettings{};
    const std::string game = std::string(R"([[{"mkey": "AddDelay_menu", "mvalues": 0}, {"mkey": "needMenuAd", "mvalues": "yes"},
                                          {"mkey": "showexternalad", "mvalues": ")") + link + "\"}]]";
    SCOPED_TRACE(link);
    Serve(game, kCommonDoc);
    // The wait below looks for a line that the previous round has logged as well, so the log is
    // emptied first.
    w.world.log->lines.clear();
    Download([&] { return w.LogHas("Download Json success  "); });
    EXPECT_EQ(w.LogFrom("Download Json successF"),
              (Lines{std::string("info Download Json successF ") + link + " , yes",
                     std::string("info Data: ") + kCommonDoc, "info Download Json success  ", kNoDownloader}));
    EXPECT_EQ(AdSettings::current.MenuAdUrl, link);
    EXPECT_FALSE(AdSettings::current.addtitle);
  }
}

TEST_F(SettingsDocuments, BodiesWithoutTheirMarkersAreReplacedByTheFallbackResources) {
  // An error page without the marker counts as a response and is replaced like any other body.
  Serve("<html>Service Unavailable</html>", R"({"other": []})", 503);
  // This fallback has no AddDelay_menu either and is still applied. The name of the root's first
  // member does not matter, so x serves as well as gamedata.
  const std::string doc = R"({"x": [{"mkey": "needMenuAd", "mvalues": "yes"}, {"mkey": "showexternalad", "mvalues": "null"}]})";
  const std::string common = R"([[{"mkey": "addtitle", "mvalues": "From CommonJson"}]])";
  Fallbacks(doc, common);
  Download([&] { return w.LogHas("Download Json success  "); });
  EXPECT_TRUE(JsonReader::IsNetAvailable);
  EXPECT_TRUE(w.LogHas("RTF Content: " + doc));
  EXPECT_TRUE(w.LogHas("RTF Content: " + common));
  EXPECT_EQ(AdSettings::current.addtitle, "From CommonJson");
}

TEST_F(SettingsDocuments, MissingFallbacksAreErrorsAndTheBodiesAreReadAfterAll) {
  // Both bodies lack their marker and no fallback is written, so the missing file is reported and
  // the body is then read as it came.
  Serve(R"([[{"mkey": "needMenuAd", "mvalues": "yes"}, {"mkey": "showexternalad", "mvalues": "null"}]])",
        R"([[{"mkey": "addtitle", "mvalues": "From the body"}]])");
  Download([&] { return w.LogHas("Download Json success  "); });
  EXPECT_EQ(w.world.log->Count(LogLevel::Error, "DocJson.rtf not found in Resources folder."), 1);
  EXPECT_EQ(w.world.log->Count(LogLevel::Error, "CommonJson.rtf not found in Resources folder."), 1);
  EXPECT_EQ(AdSettings::current.addtitle, "From the body");
}

TEST_F(SettingsDocuments, TheMenuAdOffHandsOverFromThePerGameDownload) {
  // An empty list leaves needMenuAd unset, which counts as off. The body passes because the marker
  // is looked for as plain text, so a member name will do.
  Serve(R"({"AddDelay_menu": []})", kCommonDoc);
  Download([&] { return w.Scene() == "Next"; });
  EXPECT_EQ(w.HandOvers(), (Lines{"OrvAds.logo hide", "OrvAds.StartIntilizeAds"}));
  EXPECT_EQ(w.world.log->Count(LogLevel::Error, "---------------------------"), 1);
}

TEST_F(SettingsDocuments, ThePerGameRecordsLogTheRemoteConfigurationAgainFirst) {
  UnityRemoteConfig::remoteDataStr = R"({"addtitle": "R", "Ratenum": 2})";
  Serve(R"({"AddDelay_menu": [{"mkey": "Ratenum", "mvalues": "3.5"}, {"mkey": "addtitle", "mvalues": "D"}]})", "");
  Download([&] { return Ended(); });
  // The remote values are logged here but not applied, or RateAtNum would be 2 and not 0. The line
  // for 3.5 appears although that value is then refused as an integer.
  EXPECT_EQ(w.LogFrom("uuu => Key: addtitle"),
            (Lines{"info uuu => Key: addtitle | Value: R", "info uuu => Key: Ratenum | Value: 2",
                   "info Ratenum  == 3.5", "info addtitle  == D", "error ---------------------------"}));
  EXPECT_EQ(AdSettings::current.RateAtNum, 0);  // "3.5" is no integer: skipped, the next record applied
  EXPECT_EQ(AdSettings::current.addtitle, "D");
}

TEST_F(SettingsDocuments, NumbersAreReadInTheDeviceCulture) {
  // With a comma as decimal sign and a dot as group sign, the JSON number 2.5 is written out as
  // 2,5 and read back as 2.5, while the text 2.5 loses its dot as a group sign and becomes 25. The
  // text 1,5 gives 1.5, and the spaces around 3 are ignored.
  Serve(R"([[{"mkey": "AddDelay_lc", "mvalues": 2.5}, {"mkey": "AddDelay_lf", "mvalues": "2.5"},
             {"mkey": "AddtoAddDelay", "mvalues": "1,5"}, {"mkey": "Ratenum", "mvalues": " 3 "},
             {"mkey": "AddDelay_menu", "mvalues": 0}]])",
        "");
  DeviceProfile comma;
  comma.decimalSeparator = ',';
  comma.groupSeparator = '.';
  Download([&] { return Ended(); }, comma);
  const AdSettings& s = AdSettings::current;
  EXPECT_EQ(s.AddDelay, 2.5f);
  EXPECT_EQ(s.AddDelay_lf, 25.0f);
  EXPECT_EQ(s.MAddDelay, 1.5f);
  EXPECT_EQ(s.RateAtNum, 3);
  EXPECT_TRUE(w.LogHas("AddDelay_lc  == 2,5"));
  EXPECT_EQ(w.HandOvers().front(), "OrvAds.Addtoadddelay 1.5");
}

TEST_F(SettingsDocuments, APerGameNetworkErrorHandsOverThroughTheMenuAdAndChangesNothing) {
  server.Serve("/game", {Act::Reset, 200, ""});
  server.Serve("/common", {Act::Answer, 200, kCommonDoc});
  w.world.prefs.SetString("LastDataDownloaded", "v7");
  // Set to true first, so that the false checked below shows the failed download clearing it.
  JsonReader::IsNetAvailable = true;
  Download([&] { return w.LogHas("Using stale data version: "); });
  // Gives a request to the common endpoint time to show up in its hit count.
  w.world.Frames(3);
  EXPECT_FALSE(JsonReader::IsNetAvailable);
  EXPECT_TRUE(w.LogHas("Download Error: "));
  EXPECT_TRUE(w.LogHas("Using stale data version: v7"));
  EXPECT_EQ(w.HandOvers(), (Lines{"GamePromotion.ShowMenuAd"}));
  EXPECT_EQ(server.Hits("/common"), 0);
  EXPECT_EQ(AdSettings::current.admobBanner, "yes_tm");
}

TEST_F(SettingsDocuments, ACommonNetworkErrorWithTheMenuAdOnStillHandsTheLaunchOn) {
  server.Serve("/game", {Act::Answer, 200, kGameDoc});
  server.Serve("/common", {Act::Reset, 200, ""});
  Download([&] { return w.LogHas("the launch goes on through the menu ad"); });
  EXPECT_EQ(w.HandOvers(), (Lines{"GamePromotion.ShowMenuAd"}));
  EXPECT_EQ(w.CountLogged("Download Error: "), 1);
  // The flag follows the per-game download, which succeeded; the failed common one does not clear
  // it.
  EXPECT_TRUE(JsonReader::IsNetAvailable);
}

// Input the reader cannot read: each is logged as an error, what can be read is applied, and the
// start-up goes on: the hyphen line, the common download and the hand-over.
struct BadDocument {
  const char* name;
  std::string body;
  const char* errorFragment;
  std::function<bool(const AdSettings&)> holds;
};

class SettingsDocumentBadInput : public SettingsDocuments, public ::testing::WithParamInterface<BadDocument> {};

// None of the rows switches the menu ad on, so one ending fits them all: the logo hidden, the ads
// started and the scene Next.
TEST_P(SettingsDocumentBadInput, IsLoggedAndTheStartUpGoesOn) {
  const BadDocument& c = GetParam();
  Serve(c.body, kCommonDoc);
  Download([&] { return w.Scene() == "Next"; });
  EXPECT_TRUE(w.LogHas(c.errorFragment)) << c.name;
  EXPECT_EQ(w.world.log->Count(LogLevel::Error, "---------------------------"), 1);
  EXPECT_EQ(w.HandOvers(), (Lines{"OrvAds.logo hide", "OrvAds.StartIntilizeAds"}));
  EXPECT_TRUE(c.holds(AdSettings::current)) << c.name;
}

// Looks at one text and one number setting. In the RecordListIsNull row the second list offers
// Ratenum 4, so a reader that went on to it would be caught here.
bool Untouched(const AdSettings& s) { return !s.NeedBannerAd && s.RateAtNum == 0; }

// Records come from the first element of the root, object or array, and are counted from 0: in
// RecordsThatAreNotObjects the empty array is record 3, and the object after it is still applied.
// Rows without AddDelay_menu are read too, since no fallback is written. Of repeated keys the last
// one counts, both between records, where the later addtitle wins, and inside one, where
// policylink replaces Ratenum.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsDocumentBadInput,
    ::testing::Values(
        BadDocument{"NotJson", "AddDelay_menu {{{", "(per-game): no records are read: not JSON", Untouched},
        BadDocument{"EmptyBody", "", "DocJson.rtf not found in Resources folder.", Untouched},
        BadDocument{"RootIsAString", "\"AddDelay_menu\"", "its root is a string", Untouched},
        BadDocument{"RootIsANumber", "42", "its root is a number", Untouched},
        BadDocument{"RootIsEmpty", "[]  ", "its root has no element 0", Untouched},
        BadDocument{"RecordListIsAString", R"({"AddDelay_menu": "x"})", "its record list is a string", Untouched},
        BadDocument{"RecordListIsNull", R"([null, [{"mkey": "Ratenum", "mvalues": 4}]])", "its record list is a null",
                    Untouched},
        BadDocument{"RecordsThatAreNotObjects",
                    R"({"a": [1, "AddDelay_menu", null, [], {"mkey": "needBannerAd", "mvalues": "yes"}]})",
                    "record 3 is skipped: it is a array", [](auto& s) { return s.NeedBannerAd == "yes"; }},
        BadDocument{"RecordsWithoutTheirMembers",
                    R"([[{}, {"mkey": "Ratenum"}, {"mvalues": "AddDelay_menu"}, {"mkey": null, "mvalues": 4},
                        {"mkey": {"k": 1}, "mvalues": 4}, {"mkey": "Ratenum", "mvalues": 4}]])",
                    "record 4 is skipped: its \"mkey\" is a object", [](auto& s) { return s.RateAtNum == 4; }},
        BadDocument{"MissingMvalues", R"([[{"mkey": "AddDelay_menu"}]])", "record 0 is skipped: no member \"mvalues\"",
                    Untouched},
        BadDocument{"ValuesOfEveryJsonType",
                    R"({"AddDelay_menu": [{"mkey": "needBannerAd", "mvalues": true}, {"mkey": "Ratenum", "mvalues": 3},
                        {"mkey": "AddDelay_lc", "mvalues": 2.5}, {"mkey": "addtitle", "mvalues": null},
                        {"mkey": "infomsg", "mvalues": [1]}, {"mkey": "policylink", "mvalues": {"a": 1}},
                        {"mkey": "ProirtyOrder", "mvalues": "A_U"}, {"mkey": "unknown", "mvalues": null}]})",
                    "\"addtitle\" has no text or number value",
                    [](auto& s) {
                      // A JSON true becomes the text True with a capital, while null, a list or an
                      // object leaves its setting absent. ProirtyOrder comes after those and is
                      // still applied, so a bad value costs only its own record.
                      return s.NeedBannerAd == "True" && s.RateAtNum == 3 && s.AddDelay == 2.5f && !s.addtitle &&
                             !s.infomsg && !s.policylink && s.ProirtyOrder == "A_U";
                    }},
        BadDocument{"TwoRecordsWithOneKeyAndAMemberGivenTwice",
                    R"([[{"mkey": "addtitle", "mvalues": "first"}, {"mkey": "addtitle", "mvalues": "AddDelay_menu"},
                        {"mkey": "Ratenum", "mkey": "policylink", "mvalues": "p"}, {"mkey": 1, "mvalues": "x"}]])",
                    "addtitle  == AddDelay_menu",
                    [](auto& s) { return s.addtitle == "AddDelay_menu" && s.policylink == "p" && s.RateAtNum == 0; }},
        BadDocument{"MarkerInsideAValue", R"([[{"mkey": "infomsg", "mvalues": "see AddDelay_menu"}]])",
                    "infomsg  == see AddDelay_menu", [](auto& s) { return s.infomsg == "see AddDelay_menu"; }},
        BadDocument{"NestedTooDeep", std::string(100, '[') + "\"AddDelay_menu\"" + std::string(100, ']'),
                    "nested deeper than", Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDocuments, ATenMegabyteBodyIsBoundedAndTheStartUpGoesOn) {
  // 10 << 20 is 10,485,760 spaces, with the marker at the very end. A body past the limit counts
  // as a download error, hence the hand-over through the menu ad.
  Serve(std::string(10 << 20, ' ') + "AddDelay_menu", kCommonDoc);
  Download([&] { return !w.HandOvers().empty(); });
  EXPECT_TRUE(w.LogHas("Download Error: body exceeds"));
  EXPECT_EQ(w.HandOvers(), (Lines{"GamePromotion.ShowMenuAd"}));
}

TEST_F(SettingsDocuments, TheStartHookDoesNothingAndIsNetAvailableStartsFalse) {
  w.Open();
  w.Configure("");
  w.world.Frames(3);
  ASSERT_NE(JsonReader::_instance.get(), nullptr);
  // Called by hand to show that it requests nothing; in the other tests the download runs because
  // Download starts the coroutine.
  JsonReader::_instance.get()->StartData();
  w.world.Frames(3);
  EXPECT_FALSE(JsonReader::IsNetAvailable);
  EXPECT_EQ(server.Hits("/game"), 0);
  EXPECT_TRUE(w.HandOvers().empty());
}

}  // namespace
}  // namespace sp::test
