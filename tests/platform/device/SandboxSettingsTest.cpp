/*
 * Checks how a device profile's advertising and dialog settings are read from JSON: values given,
 * defaults for values left out, and refusal of bad ones. Defaults apply member by member, so a
 * profile may set one field of a network and leave the rest alone. A bad value raises an exception
 * whose message leads to the exact member.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceProfile.h"

namespace sp {
namespace {

TEST(SandboxSettings, EveryMemberOfBothNetworksAndTheAnswersIsRead) {
  const DeviceProfile p = DeviceProfile::FromJsonText(R"({"ads": {
      "mobileAds": {"initSucceeds": false, "initSeconds": 2, "interstitialFills": false, "rewardedFills": false,
                    "bannerFills": false, "loadSeconds": 0, "opens": false, "showSeconds": 30, "clicks": true,
                    "rewardAmount": 2.5, "rewardType": "Coins"},
      "gameAds": {"loadSeconds": 3},
      "answer": "none"},
    "dialogAnswer": "yes"})",
                                                      "device.json");
  // Several values are the opposite of the defaults checked further down, such as initSucceeds and
  // showSeconds, so a member that was skipped would be noticed.
  const AdNetworkBehaviour& m = p.ads.mobileAds;
  EXPECT_FALSE(m.initSucceeds);
  EXPECT_EQ(m.initSeconds, 2);
  EXPECT_FALSE(m.interstitialFills);
  EXPECT_FALSE(m.rewardedFills);
  EXPECT_FALSE(m.bannerFills);
  EXPECT_EQ(m.loadSeconds, 0);
  EXPECT_FALSE(m.opens);
  EXPECT_EQ(m.showSeconds, 30);
  EXPECT_TRUE(m.clicks);
  EXPECT_EQ(m.rewardAmount, 2.5);
  EXPECT_EQ(m.rewardType, "Coins");
  // What a network leaves out keeps its default.
  EXPECT_EQ(p.ads.gameAds.loadSeconds, 3);
  EXPECT_TRUE(p.ads.gameAds.initSucceeds);
  EXPECT_EQ(p.ads.gameAds.showSeconds, 5);
  // "none" is stored as no answer at all, which is not the same as leaving the member out: that
  // gives AdAnswer::Watch.
  EXPECT_EQ(p.ads.answer, std::nullopt);
  EXPECT_EQ(p.dialogAnswer, DialogAnswer::Yes);
  EXPECT_TRUE(p.dialogAnswerGiven);
}

TEST(SandboxSettings, AProfileWithoutThemWatchesAdsAndSaysNoWithoutNamingTheDialogAnswer) {
  const DeviceProfile p = DeviceProfile::FromJsonText("{}", "device.json");
  EXPECT_EQ(p.ads.answer, AdAnswer::Watch);
  EXPECT_EQ(p.dialogAnswer, DialogAnswer::No);
  // The answer alone cannot tell a chosen "no" from the default one; this flag can.
  EXPECT_FALSE(p.dialogAnswerGiven);
  EXPECT_TRUE(p.ads.mobileAds.initSucceeds && p.ads.mobileAds.interstitialFills && p.ads.mobileAds.opens);
}

TEST(SandboxSettings, ABadValueNamesItsFileAndPath) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Values are not converted: the string "5" is no number of seconds, and true is no amount. Words
  // keep their case, and a member that is not known, such as "banner", is an error and is not
  // ignored.
  const Case cases[] = {
      {R"({"ads": {"mobileAds": {"showSeconds": "5"}}})", "device.json: $.ads.mobileAds.showSeconds: expected a number of seconds"},
      {R"({"ads": {"gameAds": {"initSeconds": -0.5}}})", "device.json: $.ads.gameAds.initSeconds: expected a number of seconds, at least 0"},
      {R"({"ads": {"gameAds": {"rewardType": 3}}})", "device.json: $.ads.gameAds.rewardType: expected a string"},
      {R"({"ads": {"mobileAds": {"rewardAmount": true}}})", "device.json: $.ads.mobileAds.rewardAmount: expected a number"},
      {R"({"ads": {"mobileAds": []}})", "device.json: $.ads.mobileAds: expected an object"},
      {R"({"ads": {"answer": 1}})", "device.json: $.ads.answer: expected \"watch\", \"skip\", \"close\" or \"none\""},
      {R"({"ads": {"answer": "Watch"}})", "device.json: $.ads.answer: expected \"watch\""},
      {R"({"ads": {"banner": {}}})", "device.json: $.ads.banner: unknown member"},
      {R"({"dialogAnswer": "maybe"})", "device.json: $.dialogAnswer: expected \"yes\", \"no\" or \"none\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      DeviceProfile::FromJsonText(c.json, "device.json");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // rfind with position 0 can match only at the start, so this compares a prefix. The "Watch"
      // case relies on it and lists just the first of the allowed words.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace sp
