/*
 * Exercises the ad mediation over recorders: when an announced opportunity becomes a decision, and
 * whether that decision ends in the rate prompt, an interstitial from the next network in the
 * order, or nothing. Most tests open a world, fill the process-wide settings, run the six-second
 * start-up that splits the orders, then announce opportunities and read the calls, dialogs, log
 * lines or preferences left behind. Time is counted in frames of a sixtieth of a second. A
 * controller kept across scene loads carries its count and rotation along, while one that goes
 * takes its pending decisions with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ads/AdsWorld.h"
#include "platform/PhoneServices.h"

namespace sp::adstest {
namespace {

using Calls = std::vector<std::string>;

// Interstitials on, every decision allowed by the cooldown from the next frame, and the orders split.
void InterstitialsOn(AdsWorld& w, std::optional<std::string> order, float cooldown = 0) {
  w.settings.isinSale = "yes";
  w.settings.showads = "yes";
  w.settings.ProirtyOrder = std::move(order);
  w.settings.MAddDelay = cooldown;
  // Comes last, because the order has to be in the settings for the start-up to split it.
  w.StartAds();
}

// ---------------------------------------------------------------- cooldown

TEST(OrvAdsCooldown, CountsDownByTheFrameTimeAndStopsAtItsFirstNegativeValue) {
  AdsWorld w;
  w.Open();
  const float dt = static_cast<float>(w.engine().dt());
  w.ads().Addtoadddelay = 1.0f;
  w.Frames(1);
  EXPECT_FLOAT_EQ(w.ads().Addtoadddelay, 1.0f - dt);
  w.Frames(9);
  // Ten subtractions in float gather rounding error, hence a tolerance here where the single step
  // above is compared as a float.
  EXPECT_NEAR(w.ads().Addtoadddelay, 1.0f - 10 * dt, 1e-5);
  // 0.01 is less than one frame, so a single step gives about -0.0067, and the five frames after
  // it must leave that value alone.
  w.ads().Addtoadddelay = 0.01f;
  w.Frames(1);
  const float firstNegative = 0.01f - dt;
  EXPECT_FLOAT_EQ(w.ads().Addtoadddelay, firstNegative);
  w.Frames(5);
  EXPECT_FLOAT_EQ(w.ads().Addtoadddelay, firstNegative) << "the countdown stops below 0";
}

TEST(OrvAdsCooldown, AnAttemptHoldsLaterInterstitialsBackForMAddDelayOfFrameTime) {
  struct Case {
    const char* name;
    float cooldown;
    bool secondShows;  // a decision half a second after the first attempt
  };
  for (const Case& c : {Case{"30 s", 30, false}, Case{"0 s", 0, true}, Case{"negative", -1, true}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    InterstitialsOn(w, "A", c.cooldown);
    w.Opportunity("LC");
    EXPECT_EQ(w.networks->calls, Calls{"admob interstitial"});
    EXPECT_EQ(w.Logged(" showads yes , True"), 1);
    // About 29.5 of the 30 seconds remain at this point, so the decision runs but logs False. A
    // cooldown of 0 drops below 0 in the very next frame, and -1 starts there, so those two cases
    // show a second ad.
    w.Opportunity("LC");
    EXPECT_EQ(w.networks->calls.size(), c.secondShows ? 2u : 1u);
    EXPECT_EQ(w.Logged(" showads yes , False"), c.secondShows ? 0 : 1);
    if (c.secondShows) continue;
    w.Frames(30 * 60);  // the rest of the 30 s
    w.Opportunity("LF");
    EXPECT_EQ(w.networks->calls, (Calls{"admob interstitial", "admob interstitial"})) << "allowed again after 30 s";
  }
}

TEST(OrvAdsCooldown, TheStartUpsCooldownValueHoldsNoFirstInterstitialBack) {
  AdsWorld w;
  w.Open();
  w.ads().Addtoadddelay = 30;  // what the start-up writes from "AddtoAddDelay"
  InterstitialsOn(w, "A", 30);
  // Counting down alone would leave roughly 23.5 of the 30 seconds at this decision. The expected
  // request therefore shows that the first interstitial does not wait for that value to run out.
  w.Opportunity("LC");
  EXPECT_EQ(w.networks->calls, Calls{"admob interstitial"});
}

TEST(OrvAdsCooldown, ADecisionLogsTheRemainingCooldownAsTheDeviceWritesNumbers) {
  struct Case {
    const char* name;
    char decimal;
    std::optional<float> cooldown;  // nullopt: as the controller starts, 0 counted down once
    const char* line;
  };
  // The last case pins the number as a float: 0 minus one frame prints as -0.016666668, whereas a
  // double would show more sixes. The decimal sign follows the device's setting and not the
  // machine running the test.
  for (const Case& c : {Case{"comma culture", ',', -2.5f, "-2,5"}, Case{"dot culture", '.', -0.125f, "-0.125"},
                        Case{"a float's own shortest digits", ',', std::nullopt, "-0,016666668"}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.world.device.decimalSeparator = c.decimal;
    w.world.device.groupSeparator = c.decimal == ',' ? '.' : ',';
    w.Open();
    if (c.cooldown) w.ads().Addtoadddelay = *c.cooldown;  // below 0: the countdown leaves it
    w.Opportunity("LC");
    EXPECT_EQ(w.Logged(c.line), 1);
  }
}

// ---------------------------------------------------------------- page delays and letters

TEST(OrvAdsOpportunities, APageDelayBelowATenthSwitchesThePageOff) {
  struct Case {
    const char* name;
    float delay;
    bool decided;
  };
  // The limit itself counts as on: 0.1f is decided, while the next smaller float is not. NaN
  // compares false with any number, so a check written as "delay < 0.1 means off" would let it
  // through.
  for (const Case& c : {Case{"0", 0.0f, false}, Case{"0.09", 0.09f, false}, Case{"just below", std::nextafter(0.1f, 0.0f), false},
                        Case{"negative", -5.0f, false}, Case{"NaN", std::numeric_limits<float>::quiet_NaN(), false},
                        Case{"0.1", 0.1f, true}, Case{"2.5", 2.5f, true}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    InterstitialsOn(w, "A");
    // Calls Show_Ad directly, because Opportunity turns the delay into a frame count and NaN has
    // no defined conversion to int. The 240 frames that follow cover the longest delay, 2.5 s or
    // 150 frames.
    w.ads().Show_Ad(c.delay, "LC");
    w.Frames(4 * 60);
    EXPECT_EQ(w.Logged(" showads yes , True"), c.decided ? 1 : 0);
    EXPECT_EQ(w.networks->calls.size(), c.decided ? 1u : 0u);
  }
}

TEST(OrvAdsOpportunities, ADecisionRunsAfterItsDelayOfFrameTime) {
  AdsWorld w;
  w.Open();
  InterstitialsOn(w, "A");
  w.ads().Show_Ad(1.0f, "LF");
  // One second is 60 frames, so the decision is still pending after 59 and runs in the next one.
  w.Frames(59);
  EXPECT_TRUE(w.networks->calls.empty()) << "not before one second";
  w.Frames(1);
  EXPECT_EQ(w.networks->calls, Calls{"admob interstitial"});
}

// ---------------------------------------------------------------- rotation

TEST(OrvAdsRotation, TakesTheOrderOneEntryAtATimeAndWrapsAfterTheLast) {
  struct Case {
    const char* name;
    std::optional<std::string> order;
    std::vector<std::string> perDecision;  // the network asked at each decision, "" for none
    int rotationLines;                     // "Proirity Ad :  <entry>" lines over the decisions
  };
  // In "A__U" the five decisions take entries 0, 1, 2, 0, 1, so the empty middle entry uses up a
  // turn without asking a network. An absent order has no entries, which is why it logs no
  // rotation line, while empty text has one empty entry and logs five.
  const Case cases[] = {
      {"A and U alternate", "A_U", {"admob", "unity", "admob", "unity", "admob"}, 5},
      {"A alone every time", "A", {"admob", "admob", "admob", "admob", "admob"}, 5},
      {"an empty entry takes its turn", "A__U", {"admob", "", "unity", "admob", ""}, 5},
      {"leading separator", "_U", {"", "unity", "", "unity", ""}, 5},
      {"the empty text is one empty entry", "", {"", "", "", "", ""}, 5},
      {"the third network is only logged", "U_I", {"unity", "", "unity", "", "unity"}, 5},
      {"an unknown letter names no network", "a_A", {"", "admob", "", "admob", ""}, 5},
      {"absent: no rotation at all", std::nullopt, {"", "", "", "", ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    InterstitialsOn(w, c.order);
    std::vector<std::string> asked;
    for (size_t i = 0; i < c.perDecision.size(); ++i) {
      const size_t before = w.networks->calls.size();
      // Switching between the two pages shows that they share one rotation.
      w.Opportunity(i % 2 ? "LF" : "LC");
      // An unchanged call count means that no network was asked. Otherwise the first five letters
      // are enough, as "admob" and "unity" are both that long.
      asked.push_back(w.networks->calls.size() == before ? "" : w.networks->calls.back().substr(0, 5));
    }
    EXPECT_EQ(asked, c.perDecision);
    int rotationLines = 0;
    for (const auto& t : w.world.LogTexts()) rotationLines += t.rfind("Proirity Ad :  ", 0) == 0;
    EXPECT_EQ(rotationLines, c.rotationLines);
  }
}

TEST(OrvAdsRotation, LogsTheEntryAndTheNetworkItNames) {
  AdsWorld w;
  w.Open();
  InterstitialsOn(w, "A_U_I__x");
  // Five decisions go once through the five entries A, U, I, empty and x, so each line below is
  // expected exactly once. Logged compares whole lines, which keeps the empty entry's line apart
  // from the others that share its beginning.
  for (int i = 0; i < 5; ++i) w.Opportunity("LC");
  for (const char* line : {"Proirity Ad :  A", "Admob ad", "Proirity Ad :  U", "Unity ad", "Proirity Ad :  I",
                           "IronSource ad", "Proirity Ad :  ", "Proirity Ad :  x"})
    EXPECT_EQ(w.Logged(line), 1) << line;
}

TEST(OrvAdsRotation, AShorterOrderFromASecondStartUpNeverSelectsPastItsEnd) {
  AdsWorld w;
  w.Open();
  InterstitialsOn(w, "A_A_U");
  w.Opportunity("LC");
  w.Opportunity("LC");  // the index now names the third entry
  // The new order has one entry, so an index of 2 would lie past its end. Both decisions that
  // follow must pick "U", the second by wrapping from 0 back to 0.
  w.settings.ProirtyOrder = "U";
  w.StartAds();
  w.Opportunity("LC");
  w.Opportunity("LC");
  EXPECT_EQ(w.networks->calls, (Calls{"admob interstitial", "admob interstitial", "unity interstitial", "unity interstitial"}));
  w.settings.ProirtyOrder = std::nullopt;
  w.StartAds();
  w.Opportunity("LC");
  EXPECT_EQ(w.networks->calls.size(), 4u) << "an absent order asks no network";
}

TEST(OrvAdsRotation, AnIndexOutsideTheOrderStartsAgainFromTheFirstEntry) {
  struct Case {
    const char* name;
    Calls order;
    int32_t index;
    const char* entry;  // null: no turn
    int32_t next;
  };
  for (const Case& c : {Case{"in range", {"A", "U"}, 1, "U", 0}, Case{"past the end", {"A", "U"}, 5, "A", 1},
                        Case{"negative", {"A", "U"}, -3, "A", 1}, Case{"empty order", {}, 4, nullptr, 0},
                        Case{"one entry", {"U"}, 0, "U", 0}}) {
    SCOPED_TRACE(c.name);
    int32_t index = c.index;
    // TurnOf takes the index by reference and corrects it: 5 in a two-entry order becomes 0 before
    // "A" is returned, and NextTurn then moves it to 1. An empty order gives a null pointer and
    // sets the index to 0, so callers must check the pointer before reading the entry.
    const std::string* entry = TurnOf(c.order, index);
    if (c.entry) {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(*entry, c.entry);
      NextTurn(c.order, index);
      EXPECT_EQ(index, c.next);
    } else {
      EXPECT_EQ(entry, nullptr);
      EXPECT_EQ(index, 0);
    }
  }
}

TEST(OrvAdsRotation, AJavaErrorIsLoggedAndTheTurnStillPasses) {
  AdsWorld w;
  w.Open();
  InterstitialsOn(w, "A_U");
  // The recorder throws for "A" and writes no call down. The mediation has to catch that, log it
  // and still move on, so the next decision asks unity and does not try admob again.
  w.networks->failNextWith = "java.lang.NoSuchMethodError: show";
  w.Opportunity("LC");
  EXPECT_EQ(w.Logged("error came java.lang.NoSuchMethodError: show"), 1);
  EXPECT_TRUE(w.networks->calls.empty());
  w.Opportunity("LC");
  EXPECT_EQ(w.networks->calls, Calls{"unity interstitial"});
}

TEST(OrvAdsRotation, BeforeTheStartUpNoNetworkIsAsked) {
  AdsWorld w;
  w.Open();
  w.settings.isinSale = "yes";
  w.settings.showads = "yes";
  w.settings.ProirtyOrder = "A";
  // The settings name an order, but it is split by the start-up, which has not run. The decision
  // passes the switches and the cooldown and then finds no entry to take.
  w.Opportunity("LC");
  EXPECT_EQ(w.Logged(" showads yes , True"), 1);
  EXPECT_TRUE(w.networks->calls.empty());
  EXPECT_EQ(w.Logged("Proirity Ad :  A"), 0);
}

TEST(OrvAdsSwitches, InterstitialsNeedBothSwitchesExactlyYes) {
  struct Case {
    const char* name;
    std::optional<std::string> isinSale;
    std::optional<std::string> showads;
    const char* showadsLine;  // null: no such line
    bool shown;
  };
  // A wrong `isinSale` ends the decision before the " showads " line is logged, while a wrong
  // `showads` is logged first and stops it afterwards. The value is printed as it stands, so "
  // yes" brings a second blank before it and an absent one leaves two blanks before the comma.
  for (const Case& c : {Case{"both yes", "yes", "yes", " showads yes , True", true},
                        Case{"showads Yes", "yes", "Yes", " showads Yes , True", false},
                        Case{"showads blank", "yes", " yes", " showads  yes , True", false},
                        Case{"showads absent", "yes", std::nullopt, " showads  , True", false},
                        Case{"isinSale absent", std::nullopt, "yes", nullptr, false},
                        Case{"isinSale no", "no", "yes", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    w.settings.ProirtyOrder = "A";
    w.settings.isinSale = c.isinSale;
    w.settings.showads = c.showads;
    w.StartAds();
    w.Opportunity("LC");
    int showadsLines = 0;
    for (const auto& t : w.world.LogTexts()) showadsLines += t.rfind(" showads ", 0) == 0;
    EXPECT_EQ(showadsLines, c.showadsLine ? 1 : 0);
    if (c.showadsLine) {
      EXPECT_EQ(w.Logged(c.showadsLine), 1);
    }
    EXPECT_EQ(w.networks->calls.size(), c.shown ? 1u : 0u);
  }
}

// ---------------------------------------------------------------- rate prompt

// The prompt's settings on, "rated" stored "false" by the start-up.
void RateAt(AdsWorld& w, int count) {
  w.settings.NeedRate = "yes";
  w.settings.RateAtNum = count;
}

TEST(OrvAdsRatePrompt, ComesAtItsCountOnAWonLevelInPlaceOfThatInterstitial) {
  AdsWorld w;
  w.Open();
  RateAt(w, 2);
  InterstitialsOn(w, "A", 30);
  w.Opportunity("LF");
  ASSERT_EQ(w.networks->calls.size(), 1u);
  // Lets the 30 s cooldown from the first attempt run out, so the missing interstitial at the next
  // decision can be put down to the prompt alone.
  w.Frames(31 * 60);
  w.Opportunity("LC");
  ASSERT_EQ(w.dialogs.size(), 1u);
  const ShownDialog& d = w.dialogs[0];
  EXPECT_EQ(d.positiveLabel, "Yes");
  EXPECT_EQ(d.negativeLabel, "No");
  EXPECT_EQ(d.title, "Rate US");
  EXPECT_EQ(d.message, "Like this game?, Please rate to support future updates!");
  EXPECT_EQ(w.networks->calls.size(), 1u) << "no interstitial with the prompt";
  EXPECT_EQ(w.Logged(" showads yes , True"), 1) << "the prompt's decision does not reach the interstitial path";
  // Half a second after the prompt this ad comes at once; had the prompt's decision started a new
  // 30 s cooldown, it would be held back.
  w.Opportunity("LC");
  EXPECT_EQ(w.networks->calls.size(), 2u) << "the cooldown was not restarted: the next one shows at once";
  EXPECT_EQ(w.dialogs.size(), 1u) << "once a launch";
}

TEST(OrvAdsRatePrompt, YesOpensTheStoreLinkNoOnlyLogsAndNeitherChangesRated) {
  AdsWorld w;
  w.world.device.packageIdentifier = "com.example.picks";
  w.Open();
  RateAt(w, 1);
  w.StartAds();
  w.Opportunity("LC");
  ASSERT_EQ(w.dialogs.size(), 1u);
  // The recorded dialog keeps both callbacks, so one prompt can be answered No and then Yes. No
  // must leave the url trace empty before Yes adds the store link.
  w.dialogs[0].onNegative();
  EXPECT_EQ(w.Logged("No"), 1);
  EXPECT_TRUE(w.world.TraceOf("url").empty());
  w.dialogs[0].onPositive();
  EXPECT_EQ(w.Logged("Yes"), 1);
  EXPECT_EQ(w.world.TraceOf("url"), std::vector<std::string>{"open market://details?id=com.example.picks"});
  EXPECT_EQ(w.world.prefs.GetString("rated", ""), "false");
}

TEST(OrvAdsRatePrompt, NeedsTheCountTheSwitchRatedFalseAndAWonLevel) {
  struct Case {
    const char* name;
    std::optional<std::string> needRate;
    int rateAt;
    std::vector<std::string> pages;
    std::optional<std::string> rated;  // stored before the start-up; nullopt: a first run
    int promptAt;                      // 1-based decision, 0 for none
  };
  // The count must equal RateAtNum on an LC page. With LC, LF, LF at 3, the third opportunity is
  // an LF, and the LC after it is already the fourth, so the prompt is missed for good. Counting
  // starts at 1, so 0 and -1 are not reached.
  const Case cases[] = {
      {"due on LC", "yes", 3, {"LF", "LF", "LC", "LC"}, std::nullopt, 3},
      {"LC, LF, LF at 3: never", "yes", 3, {"LC", "LF", "LF", "LC", "LC"}, std::nullopt, 0},
      {"count 0", "yes", 0, {"LC", "LC", "LC"}, std::nullopt, 0},
      {"count negative", "yes", -1, {"LC", "LC", "LC"}, std::nullopt, 0},
      {"switch Yes", "Yes", 1, {"LC", "LC"}, std::nullopt, 0},
      {"switch absent", std::nullopt, 1, {"LC", "LC"}, std::nullopt, 0},
      {"rated true", "yes", 1, {"LC", "LC"}, "true", 0},
      {"rated false kept", "yes", 1, {"LC"}, "false", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    // Stored before the scene opens, as an earlier launch would have left it; the start-up keeps a
    // value that is already there.
    if (c.rated) w.world.prefs.SetString("rated", *c.rated);
    w.Open();
    w.settings.NeedRate = c.needRate;
    w.settings.RateAtNum = c.rateAt;
    w.StartAds();
    int promptAt = 0;
    for (size_t i = 0; i < c.pages.size(); ++i) {
      w.Opportunity(c.pages[i]);
      // Notes the first decision after which a dialog exists, counted from 1, and later decisions
      // do not overwrite it.
      if (promptAt == 0 && !w.dialogs.empty()) promptAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(promptAt, c.promptAt);
    EXPECT_LE(w.dialogs.size(), 1u);
  }
}

TEST(OrvAdsRatePrompt, StillComesWhenInterstitialsAreOff) {
  AdsWorld w;
  w.Open();
  RateAt(w, 2);
  // `isinSale` stays absent here, so the decisions must count and prompt without reaching the
  // interstitial path; the loop at the end checks that no " showads " line was logged.
  w.StartAds();
  w.Opportunity("LC");
  w.Opportunity("LC");
  EXPECT_EQ(w.dialogs.size(), 1u);
  for (const auto& t : w.world.LogTexts()) EXPECT_NE(t.rfind(" showads ", 0), 0u) << t;
}

TEST(OrvAdsRatePrompt, BeforeTheFirstStartUpRatedIsAbsentAndNoPromptComes) {
  AdsWorld w;
  w.Open();
  RateAt(w, 1);
  // The count and the page both fit, but "rated" has no stored value yet, and the prompt asks for
  // the text "false" rather than for anything other than "true".
  w.Opportunity("LC");
  EXPECT_TRUE(w.dialogs.empty());
}

TEST(OrvAdsRatePrompt, ThePhonesDialogShowsItAndItsAnswerRunsInTheFrame) {
  AdsWorld w;
  w.Open(true);
  RateAt(w, 1);
  w.StartAds();
  // The answer is handed over before the dialog appears, since the sandbox dialog has no player to
  // wait for. One more frame after the opportunity lets its callback run.
  PhoneServices::Of(w.engine()).dialogAnswers().Give(DialogAnswer::Yes);
  w.Opportunity("LC");
  w.Frames(1);
  EXPECT_EQ(w.world.TraceOf("dialog"),
            (std::vector<std::string>{"labels \"Yes\" \"No\"",
                                      "show \"Rate US\" \"Like this game?, Please rate to support future updates!\" [Yes] [No]",
                                      "answer yes [Yes]"}));
  EXPECT_EQ(w.Logged("Yes"), 1);
  EXPECT_EQ(w.world.TraceOf("url"), std::vector<std::string>{"open market://details?id=com.storypick.game"});
}

TEST(OrvAdsOpportunities, TwoAnnouncedBeforeTheFirstDecisionBothCountAndSeeTheLatestPage) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    bool prompt;  // at the second decision, the count's
  };
  for (const Case& c : {Case{"LF then LC", "LF", "LC", true}, Case{"LC then LF", "LC", "LF", false}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    RateAt(w, 2);
    InterstitialsOn(w, "A");
    w.ads().Show_Ad(1.0f, c.first);
    w.ads().Show_Ad(1.0f, c.second);
    // Both decisions fall due together, after the second call has replaced the page, so LC then LF
    // gives no prompt although the first call said LC. An attempt sets the cooldown to 0, and a
    // decision needs it below 0, which happens no earlier than the next frame's countdown.
    w.Frames(61);
    EXPECT_EQ(w.dialogs.size(), c.prompt ? 1u : 0u);
    // Both decisions ran in one frame: the first attempt's cooldown holds the second back.
    EXPECT_EQ(w.Logged(" showads yes , True"), 1);
    EXPECT_EQ(w.Logged(" showads yes , False"), c.prompt ? 0 : 1) << "both decisions ran";
  }
}

// ---------------------------------------------------------------- deferred start-up

TEST(OrvAdsStartUp, SixSecondsOnItWritesTheFirstRunPreferencesAndSplitsBothOrders) {
  AdsWorld w;
  w.Open();
  w.settings.ProirtyOrder = "A__U";
  w.settings.Reward_ProirtyOrder = "U_A";
  w.ads().StartIntilizeAds();
  // Stops one frame short of six seconds: after 359 frames nothing has run, and frame 360 does all
  // the work checked below.
  w.Frames(6 * 60 - 1);
  EXPECT_EQ(w.Logged("Afterload"), 0);
  EXPECT_TRUE(w.ads().AdType.empty());
  w.Frames(1);
  EXPECT_EQ(w.Logged("Afterload"), 1);
  EXPECT_EQ(w.Logged("@ show daily reawrds"), 1);
  EXPECT_EQ(w.world.prefs.GetString("rated", "?"), "false");
  EXPECT_EQ(w.world.prefs.GetString("Mfrstinstall", "?"), "done");
  EXPECT_EQ(w.ads().AdType, (Calls{"A", "", "U"}));
  EXPECT_EQ(w.ads().Reward_AdType, (Calls{"U", "A"}));
  const auto texts = w.world.LogTexts();
  // Gives a text's position in the log, or the log's length when it is missing; the exact counts
  // checked above make sure that both texts are there.
  const auto at = [&](const char* s) { return std::find(texts.begin(), texts.end(), s) - texts.begin(); };
  EXPECT_LT(at("Afterload"), at("@ show daily reawrds"));
  w.settings.ProirtyOrder = std::nullopt;
  w.settings.Reward_ProirtyOrder = "A";
  w.StartAds();
  EXPECT_TRUE(w.ads().AdType.empty()) << "each start-up replaces both lists";
  EXPECT_EQ(w.ads().Reward_AdType, Calls{"A"});
}

TEST(OrvAdsStartUp, FirstRunPreferencesAreWrittenOnlyWhenAbsent) {
  struct Case {
    const char* name;
    std::optional<std::string> isinSale;
    std::optional<std::string> ratedBefore, installBefore;
    std::string ratedAfter, installAfter;  // "-" for absent
  };
  // The two preferences follow separate rules. "rated" becomes "false" whenever it is absent,
  // while "Mfrstinstall" becomes "done" only if it is absent and `isinSale` is not exactly "yes",
  // so "YES" still writes it.
  for (const Case& c : {Case{"first run", std::nullopt, std::nullopt, std::nullopt, "false", "done"},
                        Case{"on sale", "yes", std::nullopt, std::nullopt, "false", "-"},
                        Case{"on sale, other case", "YES", std::nullopt, std::nullopt, "false", "done"},
                        Case{"later launch", std::nullopt, "true", "done", "true", "done"},
                        Case{"install kept", std::nullopt, std::nullopt, "x", "false", "x"}}) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    if (c.ratedBefore) w.world.prefs.SetString("rated", *c.ratedBefore);
    if (c.installBefore) w.world.prefs.SetString("Mfrstinstall", *c.installBefore);
    w.Open();
    w.settings.isinSale = c.isinSale;
    w.StartAds();
    EXPECT_EQ(w.world.prefs.GetString("rated", "-"), c.ratedAfter);
    EXPECT_EQ(w.world.prefs.GetString("Mfrstinstall", "-"), c.installAfter);
  }
}

TEST(OrvAdsStartUp, AfterTheEndScreensErasureRatedIsWrittenAgain) {
  AdsWorld w;
  w.world.prefs.SetString("rated", "true");
  w.Open();
  w.world.prefs.DeleteAll();
  // The erased "true" is not remembered: the start-up finds no value and writes "false", which is
  // the state the rate prompt needs.
  w.StartAds();
  EXPECT_EQ(w.world.prefs.GetString("rated", "-"), "false");
}

// ---------------------------------------------------------------- banners

TEST(OrvAdsBanners, EachNetworkOnItsSettingAtItsPosition) {
  struct Case {
    const char* name;
    std::optional<std::string> need, admob, unity;
    Calls calls;
  };
  const std::optional<std::string> kDefault = "yes_tm";
  // A banner setting is cut at its underscores: the first part must be exactly "yes" and the
  // second is passed on as the position. So "yes_tr_y_z" asks for "tr", and both "yes" and "yes_"
  // ask with an empty position. Position codes are not checked here, as "zz" shows.
  const Case cases[] = {
      {"switch absent", std::nullopt, "yes_bl", "yes_br", {}},
      {"switch Yes", "Yes", "yes_bl", "yes_br", {}},
      {"switch blank", " yes", "yes_bl", "yes_br", {}},
      {"defaults: mobile ads at top centre", "yes", kDefault, std::nullopt, {"admob banner tm"}},
      {"both, mobile ads first", "yes", "yes_bl", "yes_br", {"admob banner bl", "unity banner br"}},
      {"same position", "yes", "yes_tl", "yes_tl", {"admob banner tl", "unity banner tl"}},
      {"a third part changes nothing", "yes", "yes_bm_x", "yes_tr_y_z", {"admob banner bm", "unity banner tr"}},
      {"no leaves that one off", "yes", "no_tm", "yes_bl", {"unity banner bl"}},
      {"other case off", "yes", "Yes_tm", "YES_bl", {}},
      {"code passed as it stands", "yes", "yes_zz", "yes_", {"admob banner zz", "unity banner "}},
      {"yes alone: the default place", "yes", "yes", std::nullopt, {"admob banner "}},
      {"both absent", "yes", std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    w.Open();
    w.settings.NeedBannerAd = c.need;
    w.settings.admobBanner = c.admob;
    w.settings.unityBanner = c.unity;
    // Called straight after opening the scene: banners read their settings directly and do not
    // need the start-up or an opportunity.
    w.ads().showBannerAd();
    EXPECT_EQ(w.networks->calls, c.calls);
  }
}

TEST(OrvAdsBanners, EveryCallRepeatsTheRequests) {
  AdsWorld w;
  w.Open();
  w.settings.NeedBannerAd = "yes";
  w.settings.unityBanner = "yes_bm";
  w.ads().showBannerAd();
  // Nothing remembers that a banner was already requested, so a second call sends both requests
  // again in the same order. The admob one comes from the default "yes_tm".
  w.ads().showBannerAd();
  EXPECT_EQ(w.networks->calls, (Calls{"admob banner tm", "unity banner bm", "admob banner tm", "unity banner bm"}));
}

// ---------------------------------------------------------------- the real adapter's side

TEST(OrvAdsAdapter, WithNoAdapterInTheScenesEachRequestIsLoggedAndDropped) {
  AdsWorld w;
  w.Open();
  // Replaces the recorder with the real bridge to the adapter. The "Ads" scene has no adapter
  // object, so a request has nowhere to go and must end as an error line instead of a crash. The
  // rotation moves on all the same, which is how the second opportunity reaches unity.
  w.ads().networks = AdapterNetworks(w.engine());
  w.settings.NeedBannerAd = "yes";
  InterstitialsOn(w, "A_U");
  w.ads().showBannerAd();
  w.Opportunity("LC");
  w.Opportunity("LC");
  EXPECT_TRUE(w.LoggedError("ADManager.Instance is absent; OrvAds dropped RequestAdmobBanner"));
  EXPECT_TRUE(w.LoggedError("ADManager.Instance is absent; OrvAds dropped ShowAdmobInterstitial"));
  EXPECT_TRUE(w.LoggedError("ADManager.Instance is absent; OrvAds dropped ShowUnityInterstitialAd"));
}

TEST(OrvAds, AKeptControllerKeepsItsCountAndRotationAcrossSceneLoads) {
  AdsWorld w;
  w.Open();
  RateAt(w, 3);
  InterstitialsOn(w, "A_U");
  // Without this the controller would go with its scene at the first load, and its count, rotation
  // and recorder with it.
  w.engine().DontDestroyOnLoad(w.ads().gameObject());
  w.Opportunity("LC");
  w.engine().LoadScene("Other");
  w.Frames(1);
  w.Opportunity("LF");
  EXPECT_EQ(w.networks->calls, (Calls{"admob interstitial", "unity interstitial"})) << "the rotation ran on";
  w.engine().LoadScene("Other");
  w.Frames(1);
  // This is the third opportunity counted by the same controller and it is an LC, so it matches
  // RateAt(w, 3) and brings the prompt instead of a third interstitial.
  w.Opportunity("LC");
  EXPECT_EQ(w.dialogs.size(), 1u) << "the third opportunity of the launch, across two loads";
  EXPECT_EQ(w.settings.ProirtyOrder, "A_U");
}

TEST(OrvAds, ADecisionPendingWhenItsControllerGoesIsLost) {
  AdsWorld w;
  w.Open();
  InterstitialsOn(w, "A");
  w.ads().Show_Ad(1.0f, "LC");
  w.engine().LoadScene("Other");  // the controller was not kept
  // Two seconds are well past the one-second delay, so a decision that had survived the load would
  // have shown up in the calls by now.
  w.Frames(2 * 60);
  EXPECT_EQ(OrvAds::mee.get(), nullptr);
  EXPECT_TRUE(w.networks->calls.empty());
}

TEST(OrvAds, ALaterControllerReplacesThePublishedOneAndTheSettingsStay) {
  AdsWorld w;
  w.Open();
  w.settings.NeedBannerAd = "yes";
  // Kept as an address to compare with and not used to reach the controller, which goes when the
  // scene is loaded again.
  OrvAds* first = &w.ads();
  w.engine().LoadScene("Ads");
  // The new controller wakes in this frame and publishes itself. No recorders are handed to it, so
  // the checks stay with the published pointer and the settings.
  w.Frames(1);
  EXPECT_NE(OrvAds::mee.get(), nullptr);
  EXPECT_NE(OrvAds::mee.get(), first);
  EXPECT_EQ(w.settings.NeedBannerAd, "yes");
}

}  // namespace
}  // namespace sp::adstest
