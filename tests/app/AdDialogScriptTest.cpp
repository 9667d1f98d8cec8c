/*
 * Answers sandbox ads and a native dialog from script lines, then checks the outcomes, the trace
 * and the refusal of bad settings. ScriptedPhone opens a world where nobody answers; ShowAll puts
 * up a rewarded ad and a dialog and loads a game ad, which ShowGameAd plays later. An answer goes
 * to what is waiting or is kept for what comes next, so the order of the Run calls decides the
 * results.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/PhoneServices.h"
#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(AdDialogScript, TheAnswerCommandsTakeOneKnownWord) {
  struct Case {
    const char* line;
    const char* error;  // empty: it parses
  };
  const Case cases[] = {
      {"ad watch", ""},         {"ad skip", ""},        {"ad close", ""},
      {"dialog yes", ""},       {"dialog no", ""},      {"ad", "usage: ad watch|skip|close"},
      {"ad later", "usage: ad watch|skip|close"},       {"ad watch skip", "usage: ad watch|skip|close"},
      {"dialog maybe", "usage: dialog yes|no"},         {"dialog", "usage: dialog yes|no"},
      {"dialog Yes", "usage: dialog yes|no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (!*c.error) {
      EXPECT_NO_THROW(ParseScriptLine(c.line, 1));
      continue;
    }
    try {
      ParseScriptLine(c.line, 4);
      ADD_FAILURE() << "parsed";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("line 4: ") + c.error);
    }
  }
}

// A run that shows a rewarded ad of each network and a native dialog, with nobody answering by
// default, so the script's answers decide.
struct ScriptedPhone {
  TestWorld world;
  std::unique_ptr<ScriptRunner> runner;
  std::vector<std::string> outcomes;  // main thread: the handlers hand over through the main-thread queue

  PhoneServices& Open() {
    world.device.ads.answer = std::nullopt;
    world.device.dialogAnswer = std::nullopt;
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    runner = std::make_unique<ScriptRunner>(world.engine());
    world.Frames(1);
    return PhoneServices::Of(world.engine());
  }
  // The parse result is dereferenced unchecked, so `line` must hold a command. Letting time pass
  // is a command too, as in "run 3".
  void Run(const std::string& line) { runner->Execute(*ParseScriptLine(line, 1)); }

  void ShowAll(PhoneServices& phone) {
    Engine& engine = world.engine();
    phone.mobileAds().LoadRewarded("unit", {}, [this, &engine](std::shared_ptr<RewardedAd> ad, std::optional<AdFailure>) {
      // On the SDK thread: hand the ad to the main thread, and show it there.
      engine.mainThread().Post([this, &engine, ad] {
        // The closed handler is added before Show, so that no close can come before it is
        // listening. Both handlers post to the main thread because `outcomes` has no lock.
        ad->closed.Add([this, &engine] { engine.mainThread().Post([this] { outcomes.push_back("mobile closed"); }); });
        ad->Show([this, &engine](const AdReward&) { engine.mainThread().Post([this] { outcomes.push_back("mobile reward"); }); });
      });
    });
    phone.gameAds().Initialise("game", false, {[this, &phone] {
                                                 phone.gameAds().Load("Rewarded_Android");
                                               },
                                               {}});
    phone.nativeDialog().SetButtonLabels("Yes", "No");
    phone.nativeDialog().Show("Rate US", "Like it?", [this] { outcomes.push_back("dialog yes"); },
                              [this] { outcomes.push_back("dialog no"); });
  }
  // Needs the placement that ShowAll asked for to be loaded, so both callers first let time pass
  // with a "run" line.
  void ShowGameAd(PhoneServices& phone) {
    GameAdsShowListener l;
    l.completed = [this](const std::string&, GameAdsCompletion s) { outcomes.push_back(std::string("game ") + CompletionName(s)); };
    phone.gameAds().Show("Rewarded_Android", l);
  }
};

TEST(AdDialogScript, TheScriptAnswersWhatWaitsAndWhatComesNext) {
  ScriptedPhone s;
  PhoneServices& phone = s.Open();
  s.ShowAll(phone);
  s.Run("run 3");
  EXPECT_EQ(phone.adAnswers().waiting(), 1u) << "the mobile ad plays";
  EXPECT_EQ(phone.dialogAnswers().waiting(), 1u);
  s.Run("dialog yes");
  s.Run("ad watch");
  // The "ad watch" before it has gone to the mobile ad, so this answer finds no ad waiting and is
  // kept until the game ad is shown.
  s.Run("ad skip");  // ahead, for the game ad below
  s.ShowGameAd(phone);
  s.Run("run 10");
  // The order follows when things end, not the order of the commands: the skipped game ad reports
  // before the mobile ad that was told to play through, and the reward comes before the close.
  EXPECT_EQ(s.outcomes, (std::vector<std::string>{"dialog yes", "game skipped", "mobile reward", "mobile closed"}));
  const auto dialog = s.world.TraceOf("dialog");
  EXPECT_EQ(dialog.back(), "answer yes [Yes]");
  const auto ad = s.world.TraceOf("ad");
  EXPECT_NE(std::find(ad.begin(), ad.end(), "the player will answer skip"), ad.end());
  EXPECT_NE(std::find(ad.begin(), ad.end(), "game-ads Rewarded_Android #1 answer skip"), ad.end());
}

TEST(AdDialogScript, TheTraceIsTheSameInEveryRunAlthoughEventsCrossThreads) {
  auto play = [] {
    ScriptedPhone s;
    PhoneServices& phone = s.Open();
    s.ShowAll(phone);
    // Twenty more loads with empty callbacks add events that cross threads, to give a dependence
    // on thread timing a chance to show in the trace.
    for (int i = 0; i < 20; ++i)
      phone.mobileAds().LoadInterstitial("unit-" + std::to_string(i), {}, [](std::shared_ptr<InterstitialAd>, std::optional<AdFailure>) {});
    s.Run("run 2");
    s.ShowGameAd(phone);
    s.Run("ad watch");
    s.Run("run 1");
    s.Run("ad close");
    s.Run("dialog no");
    s.Run("run 8");
    return s.world.trace;
  };
  const auto first = play();
  for (int run = 0; run < 5; ++run) ASSERT_EQ(play(), first) << "run " << run;
  // Two empty traces would also be equal; the minimum length shows that there was something to
  // compare.
  EXPECT_GT(first.size(), 40u);
}

TEST(AdDialogScript, ABadSandboxSettingInTheDeviceProfileStopsTheStartWithItsPath) {
  TempDataDir scratch;
  struct Case {
    const char* profile;
    const char* error;
  };
  // The error gives the JSON path from the root "$" to the offending value, so a loadSeconds of -1
  // is reported at $.ads.mobileAds.loadSeconds. Wrong types, unknown words and unknown members are
  // refused as well as numbers out of range.
  const Case cases[] = {
      {R"({"ads": {"mobileAds": {"loadSeconds": -1}}})", "$.ads.mobileAds.loadSeconds: expected a number of seconds, at least 0"},
      {R"({"ads": {"gameAds": {"opens": "yes"}}})", "$.ads.gameAds.opens: expected true or false"},
      {R"({"ads": {"answer": "later"}})", "$.ads.answer: expected \"watch\", \"skip\", \"close\" or \"none\""},
      {R"({"ads": {"mobileAds": {"fills": true}}})", "$.ads.mobileAds.fills: unknown member"},
      {R"({"ads": []})", "$.ads: expected an object"},
      {R"({"dialogAnswer": true})", "$.dialogAnswer: expected \"yes\", \"no\" or \"none\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    scratch.Write("device.json", c.profile);
    const RunResult run = Storypick(std::string("--headless --script - --data ") + STORYPICK_DATA_DIR +
                                        " --device " + scratch.path() + "/device.json",
                                    "run 0.1\n", scratch);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(std::string("device.json: ") + c.error), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace sp::test
