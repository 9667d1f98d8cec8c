/*
 * Runs the ad example scripts through the executable and checks the trace it prints. The
 * parameterised test looks for a road's key lines in order, then repeats the run and compares the
 * output. The second test counts lines and compares times, to catch ads, prompts or rewards that
 * should not be there. Both take their roads from the kRoads table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

// A file that cannot be opened gives an empty script rather than an error at this point.
std::string Example(const std::string& name) {
  std::ifstream in(std::string(STORYPICK_EXAMPLES_DIR) + "/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One ad road of examples/: its script through the executable from a fresh store and the launch
// (no --scene), with the device profile it names.
struct Road {
  const char* script;
  const char* device;  // under examples/devices/, or empty
  // Lines that must follow one another in the trace (each a fragment of one line).
  std::vector<std::string> keyLines;
};

std::string ArgsOf(const Road& road) {
  std::string args = std::string("--headless --script - --data ") + STORYPICK_DATA_DIR;
  if (*road.device) args += std::string(" --device ") + STORYPICK_EXAMPLES_DIR + "/devices/" + road.device;
  return args;
}

// The first line at or after `from` that holds `fragment`, or -1.
long Find(const std::vector<std::string>& lines, const std::string& fragment, long from = 0) {
  // A negative start counts as 0, so the -1 of a failed earlier search can be passed on without an
  // index error.
  for (size_t i = static_cast<size_t>(std::max(0L, from)); i < lines.size(); ++i)
    if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
  return -1;
}

int Count(const std::vector<std::string>& lines, const std::string& fragment) {
  int n = 0;
  for (const auto& l : lines) n += l.find(fragment) != std::string::npos;
  return n;
}

// The order matters: the AdRoads test picks entries 1, 2 and 3 by index, so a new road belongs at
// the end. In the rewarded road the coins go from 50 to 50 + 200 = 250 for the watched video, then
// to 300; the skipped video leaves them at 300.
const Road kRoads[] = {
    {"ads-offline.txt",
     "offline.json",
     {"t=0.000 f=0 scene load Loading", "t=0.000 f=0 log info RemoteConfig fetched app config: {\"needMenuAd\":\"no\"",
      "t=0.000 f=0 startup OrvAds.Addtoadddelay 30", "t=0.000 f=0 startup OrvAds.logo hide",
      "t=0.000 f=0 startup OrvAds.StartIntilizeAds", "t=0.000 f=0 scene load Home",
      "ad mobile-ads show banner #1 at bottom-centre", "t=6.000 f=360 log info Afterload", "prefs rated = false",
      "prefs rated is text \"false\""}},
    {"ads-interstitials.txt",
     "",
     {"scene load Home", "log info Afterload", "scene load Game", "call LevelSignalReceiver.SignalVictory",
      "call OrvAds.CallMyAds", " showads yes , True", "Proirity Ad :  A", "ad mobile-ads show interstitial #2",
      "ad mobile-ads interstitial #2 opened", "call ReviveDialog.OnBtnSkipClick", "call OrvAds.CallMyAds",
      " showads yes , False", "call LevelSignalReceiver.SignalVictory", "call OrvAds.CallMyAds", " showads yes , True",
      "Proirity Ad :  U", "ad game-ads show Interstitial_Android", "ad game-ads Interstitial_Android #1 started",
      "scene load Game", "call OrvAds.CallMyAds", " showads yes , True", "Proirity Ad :  A",
      "ad mobile-ads show interstitial #4"}},
    {"ads-rate.txt",
     "",
     {"log info Afterload", "prefs rated = false", "Proirity Ad :  A", " showads yes , False", " showads yes , False",
      " showads yes , False", "dialog the player will answer yes", "call OrvAds.CallMyAds",
      "dialog labels \"Yes\" \"No\"",
      "dialog show \"Rate US\" \"Like this game?, Please rate to support future updates!\" [Yes] [No]",
      "dialog answer yes [Yes]", "log info Yes", "url open market://details?id=com.storypick.game"}},
    {"ads-rewarded.txt",
     "",
     {"log info Afterload", "prefs Coin = 50", "ad the player will answer watch", "call VictoryDialog.OnBtnWatchClick",
      "log info Reward Admob ad", "ad mobile-ads show rewarded #3", "ad mobile-ads rewarded #3 answer watch",
      "ad mobile-ads rewarded #3 reward 10 Reward", "prefs Coin = 250", "toast \"Coins_reward\"",
      "prefs Coin is int 250", "prefs Coin = 300", "ad the player will answer skip",
      "call VictoryDialog.OnBtnWatchClick", "log info Reward Unity ad", "ad game-ads show Rewarded_Android",
      "ad game-ads Rewarded_Android #1 completed skipped", "prefs Coin is int 300"}},
};

class AdRoad : public ::testing::TestWithParam<Road> {};

TEST_P(AdRoad, TheTraceHoldsItsKeyLinesInOrderAndRepeatsExactly) {
  const Road& road = GetParam();
  TempDataDir scratch;
  const RunResult run = Storypick(ArgsOf(road), Example(road.script), scratch);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(FirstErrorLine(run), "");
  const std::vector<std::string> lines = run.Lines();
  long at = -1;
  for (const std::string& key : road.keyLines) {
    const long next = Find(lines, key, at + 1);
    // This check covers a missing line too: Find then returns -1, which is not greater than `at`,
    // whose lowest value is -1.
    ASSERT_GT(next, at) << "\"" << key << "\" after line " << at;
    at = next;
  }
  // Nothing saved by the first run may leak into the second; a kept total of 300 coins, for
  // example, would change the "prefs Coin = 50" of the rewarded road.
  EXPECT_EQ(Storypick(ArgsOf(road), Example(road.script), scratch).out, run.out);
}

INSTANTIATE_TEST_SUITE_P(Examples, AdRoad, ::testing::ValuesIn(kRoads), [](const auto& info) {
  std::string name = info.param.script;
  // GoogleTest allows letters, digits and underscores in these names, so the "ads-" prefix and the
  // extension have to go. In "ads-rate.txt" the dot is at index 8, so 8 - 4 = 4 characters remain.
  name = name.substr(4, name.find('.') - 4);  // "ads-rate.txt" -> "rate"
  return name;
});

// What each road must not show besides its key lines.
TEST(AdRoads, EachRoadShowsOnlyWhatItsSettingsAllow) {
  TempDataDir scratch;
  auto lines = [&](const Road& road) { return Storypick(ArgsOf(road), Example(road.script), scratch).Lines(); };
  const auto interstitials = lines(kRoads[1]);
  EXPECT_EQ(Count(interstitials, "Proirity Ad :  "), 3) << "A, U, A: the blocked opportunity asks nobody";
  EXPECT_EQ(Count(interstitials, "dialog show"), 0) << "four opportunities, the prompt is due at the fifth";
  // The cooldown of 30 s restarts at each shown interstitial and blocks the decision inside it.
  auto timeOf = [&](long i) { return std::stod(interstitials[static_cast<size_t>(i)].substr(2)); };
  const long first = Find(interstitials, "Proirity Ad :  A");
  const long blocked = Find(interstitials, " showads yes , False", first);
  const long second = Find(interstitials, "Proirity Ad :  U", blocked);
  // Starting from the U line keeps this search from finding the first "A" line again.
  const long third = Find(interstitials, "Proirity Ad :  A", second);
  ASSERT_TRUE(first >= 0 && blocked > first && second > blocked && third > second);
  EXPECT_LT(timeOf(blocked) - timeOf(first), 30);
  EXPECT_GE(timeOf(second) - timeOf(first), 30);
  EXPECT_GE(timeOf(third) - timeOf(second), 30);
  const auto rate = lines(kRoads[2]);
  EXPECT_EQ(Count(rate, "dialog show"), 1);
  // Of the five opportunities one shows an interstitial, three are answered with False, and the
  // last brings the prompt.
  EXPECT_EQ(Count(rate, "call OrvAds.CallMyAds"), 5);
  EXPECT_EQ(Count(rate, "Proirity Ad :  "), 1) << "the prompt takes the place of the fifth interstitial";
  const auto rewarded = lines(kRoads[3]);
  EXPECT_EQ(Count(rewarded, "toast \"Coins_reward\""), 1) << "the skipped video grants nothing";
  // The " = " matches writes and not the "prefs Coin is int" lines; the three writes are 50, 250
  // and 300.
  EXPECT_EQ(Count(rewarded, "prefs Coin = "), 3) << "two victories and one reward";
}

}  // namespace
}  // namespace sp::test
