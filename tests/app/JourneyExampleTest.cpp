/*
 * Plays one long script from the launch to the fresh start and checks the trace against a table of
 * milestones. Every test gets its own run from SetUp and works on the lines of that output. The
 * first test walks the table with a moving position, so it proves order as well as presence. The
 * others look at single stretches: the locked level, the dialogs' delays, and whether a second run
 * prints the same trace.
 */
#include <gtest/gtest.h>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

// examples/journey.txt through the executable, from the first scene: the grid, the three dialogs,
// the settings, every level and the end screen's fresh start, pressed as a player presses them.
class JourneyScript : public ::testing::Test {
 protected:
  void SetUp() override {
    run = Storypick(kArgs, ReadExample("journey.txt"), scratch);
    // Stops the test before its body when the script fails, so that a missing milestone is not
    // reported for what was really a failed run.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    lines = run.Lines();
  }
  long Find(const std::string& fragment, long from = 0) const { return FindLine(lines, fragment, from); }
  // Takes an index that Find has matched. A -1 would become a huge index in the cast, which is why
  // the tests assert most anchors first.
  double TimeOf(long i) const { return TimeOfLine(lines[static_cast<size_t>(i)]); }

  const std::string kArgs = std::string("--headless --script - --data ") + STORYPICK_DATA_DIR;
  TempDataDir scratch;
  RunResult run;
  std::vector<std::string> lines;
};

// The milestones of the journey, each after the one before it.
TEST_F(JourneyScript, GoesFromTheHomeScreenThroughEveryLevelToTheFreshStartInOrder) {
  // The name is there for the failure message, and the line is a fragment to look for in the
  // trace, not a whole line.
  struct Step {
    const char* name;
    std::string line;
  };
  // The place in the table is part of each check. "scene load Home" stands in it three times and
  // needs three different lines: after the launch, after level 2 and after the fresh start. A
  // short fragment can also match a longer value, as "prefs UnlockLevel = 1" would match the store
  // of 10, so it must keep its place among the early steps.
  const Step steps[] = {
      {"the launch", "t=0.000 f=0 scene load Loading"},
      {"moves on to the home screen", "scene load Home"},
      {"the grid opens", "input tap Canvas/MainMenu/LevelsButton"},
      {"a missing unlock is written", "prefs UnlockLevel = 0"},
      {"the locked level 2 is tapped", "input tap Canvas/LevelSelectionPanel/Grid/Level2"},
      {"and stays locked", "sprite=level_locked"},
      {"level 1 is picked", "input tap Canvas/LevelSelectionPanel/Grid/Level1"},
      {"and stored", "prefs CurrentLevel = 0"},
      {"level 1 plays", "scene instantiate level/Level1"},
      {"the wrong answer", "input tap Canvas/OptionPanel/Option2"},
      {"the continue offer", "scene instantiate dialogs/Continue"},
      {"too few coins", "toast \"No enough coins, Get some coins \""},
      {"the countdown ends", "ui text ContinueDialog/Countdown \"0\""},
      {"the home button appears", "ui scale ContinueDialog/BtnHome 1 1 1"},
      {"the skip", "input tap ContinueDialog/BtnSkip"},
      {"the game-over animation", "scene instantiate dialogs/GameOver"},
      {"the replay", "timeline Level1 time 0.000"},
      {"the right answer", "input tap Canvas/OptionPanel/Option1"},
      {"the win unlocks level 2", "prefs UnlockLevel = 1"},
      {"the victory dialog", "scene instantiate dialogs/Victory"},
      {"the next button", "input tap VictoryDialog/BtnNext"},
      {"stores level 2", "prefs CurrentLevel = 1"},
      {"level 2 plays", "scene instantiate level/Level2"},
      {"level 2 won", "prefs UnlockLevel = 2"},
      {"the home button", "input tap VictoryDialog/BtnHome"},
      {"back home", "scene load Home"},
      {"the home menu offers level 3", "ui text Canvas/MainMenu/CurrentLevelText \"Level 3\""},
      {"the settings", "input tap Canvas/MainMenu/SettingsButton"},
      {"sound off", "prefs Sound = 0"},
      {"music off", "prefs Music = 0"},
      {"the music silent at once", "audio=music_home volume=0.00"},
      {"French", "prefs LanguageIndex = 1"},
      {"the home menu in French", "text=\"Niveau 3\""},
      {"the settings panel in French, in the same press", "text=\"Paramètres\""},
      {"German", "prefs LanguageIndex = 2"},
      {"Italian", "prefs LanguageIndex = 3"},
      {"Japanese", "prefs LanguageIndex = 4"},
      {"Korean", "prefs LanguageIndex = 5"},
      {"Russian", "prefs LanguageIndex = 6"},
      {"Vietnamese", "prefs LanguageIndex = 7"},
      {"Chinese (Simplified)", "prefs LanguageIndex = 8"},
      {"Chinese (Traditional)", "prefs LanguageIndex = 9"},
      {"round to English", "prefs LanguageIndex = 0"},
      {"the home menu in English again", "ui text Canvas/MainMenu/CurrentLevelText \"Level 3\""},
      {"the store page", "url open https://play.google.com/store/apps/details?id=com.storypick.game"},
      {"Play", "input tap Canvas/MainMenu/PlayButton"},
      {"level 3", "scene instantiate level/Level3"},
      {"level 4", "scene instantiate level/Level4"},
      {"level 5", "scene instantiate level/Level5"},
      {"level 6", "scene instantiate level/Level6"},
      {"level 7", "scene instantiate level/Level7"},
      {"level 8", "scene instantiate level/Level8"},
      {"level 9", "scene instantiate level/Level9"},
      {"level 10", "scene instantiate level/Level10"},
      {"the last level won", "prefs UnlockLevel = 10"},
      {"its next button", "input tap VictoryDialog/BtnNext"},
      {"opens the end screen", "scene load End"},
      {"and stores nothing", "prefs CurrentLevel is int 9"},
      {"the fresh start", "input tap Canvas/EndScreen/RestartButton"},
      {"erases every preference", "prefs delete all"},
      {"home again", "scene load Home"},
      {"at level 1", "text=\"Level 1\""},
  };
  long at = 0;
  for (const auto& step : steps) {
    const long found = Find(step.line, at);
    ASSERT_GE(found, 0) << step.name << ": \"" << step.line << "\" after line " << at + 1;
    // Moving one past the match keeps a single trace line from satisfying two steps. It also means
    // that a step put in too late in the table fails even though its line is in the trace.
    at = found + 1;
  }
  EXPECT_EQ(FirstErrorLine(run), "");
  // Searched from the start of the trace, so one refused press anywhere in the script fails the
  // test, even between two milestones.
  EXPECT_EQ(Find("refused"), -1) << "every press of the journey finds its button tappable";
}

TEST_F(JourneyScript, ALockedLevelLoadsNothingAndThePickedOneLoadsTheGame) {
  const long locked = Find("input tap Canvas/LevelSelectionPanel/Grid/Level2");
  const long picked = Find("input tap Canvas/LevelSelectionPanel/Grid/Level1");
  ASSERT_GE(locked, 0);
  // The first scene load after the tap on level 2 must lie beyond the tap on level 1. A load
  // started by the locked tile would stand between the two taps and fail here.
  EXPECT_GT(Find("scene load", locked), picked);
}

TEST_F(JourneyScript, TheDialogsKeepTheirTimes) {
  // The home button 5 s into the countdown, the replay 3 s after the skip, each set of victory
  // buttons 3 s after its dialog started (its captions are set then).
  const long offer = Find("scene instantiate dialogs/Continue");
  ASSERT_GE(offer, 0);
  // The countdown may be off by 0.02 s, a little more than one frame of 1/60 s. The delays of 3 s
  // below have to match the printed times exactly.
  EXPECT_NEAR(TimeOf(Find("ui scale ContinueDialog/BtnHome 1 1 1", offer)) - TimeOf(offer), 5.0, 0.02);
  const long skip = Find("input tap ContinueDialog/BtnSkip");
  ASSERT_GE(skip, 0);
  EXPECT_NEAR(TimeOf(Find("timeline Level1 time 0.000", skip)) - TimeOf(skip), 3.0, 1e-9);
  int victories = 0;
  const std::string started = "ui text VictoryDialog/Title \"You are a hero!\"";
  // Each search starts one line after the last dialog found; starting at the same line would find
  // it again without end. The button is searched for from its own dialog's line, so every dialog
  // is measured against the next buttons to appear.
  for (long dialog = Find(started); dialog >= 0; dialog = Find(started, dialog + 1), ++victories) {
    const long shown = Find("ui scale VictoryDialog/BtnNext 1 1 1", dialog);
    ASSERT_GE(shown, 0);
    EXPECT_NEAR(TimeOf(shown) - TimeOf(dialog), 3.0, 1e-9) << lines[static_cast<size_t>(dialog)];
  }
  // One victory for each of the ten levels. Level 1 is lost once and replayed, but won once. The
  // count also fails the test if the loop above found no dialog at all.
  EXPECT_EQ(victories, 10);
}

TEST_F(JourneyScript, TheSameScriptGivesTheSameTrace) {
  const RunResult again = Storypick(kArgs, ReadExample("journey.txt"), scratch);
  // The second run is not covered by SetUp, so its exit code is checked here.
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, run.out);
}

}  // namespace
}  // namespace sp::test
