/*
 * Plays levels through the GameScene harness and checks the rules of answering, continuing,
 * winning and replaying. Preferences are stored first, Open loads the scene from them, and the
 * tests then step to a question or dialog, act on it, and compare state, preferences, labels and
 * trace order. Stored level numbers count from 0 and shown ones from 1. A continue costs 200 coins
 * and a victory adds 50, which is where the expected totals come from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "level/GameSceneHarness.h"
#include "level/MenuManager.h"
#include "ui/PreferenceKeys.h"

namespace sp::leveltest {
namespace {

// Returns -1 when nothing matches, and -1 is less than any found index; an order check therefore
// needs its first index tested against 0 as well.
long IndexOf(const std::vector<std::string>& lines, const std::string& fragment, long from = 0) {
  for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
    if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
  return -1;
}

// Turns the stage bar into one letter per image, so SFN reads as passed, failed, untouched. An
// absent sprite is tested first, so that it cannot match a menu sprite that is itself unset. Each
// image reference must be set.
std::string Stages(const GamePlayMenu& menu) {
  std::string s;
  for (const auto& img : menu.stages) {
    const auto& sprite = img.get()->sprite();
    s += !sprite ? '?' : sprite == menu.levelNormal ? 'N' : sprite == menu.levelSuccess ? 'S' : sprite == menu.levelFail ? 'F' : '?';
  }
  return s;
}

// The type is written sp::Text because this function's own name hides it. The path must exist and
// carry that component, as neither is checked.
std::string Text(GameScene& s, const std::string& path) { return s.engine().Find(path)->GetComponent<sp::Text>()->text(); }

// Every shipped level, played as a careful player would: each question answered wrong first,
// continued for coins, then answered right, up to the victory.
TEST(LevelControllerPlay, EveryLevelIsWonThroughWrongAnswersAndContinues) {
  for (int index = 0; index < 10; ++index) {
    SCOPED_TRACE("level index " + std::to_string(index));
    GameScene s;
    s.prefs.SetInt(prefkey::CurrentLevel, index);
    s.prefs.SetInt(prefkey::UnlockLevel, index);
    // Enough for five continues at 200 each.
    s.prefs.SetInt(prefkey::Coin, 1000);
    s.Open();
    ASSERT_EQ(s.levels().currentLevel, index + 1);
    const int questions = static_cast<int>(s.levels().levelData.get()->answer.size());
    for (int q = 0; q < questions; ++q) {
      ASSERT_TRUE(s.PlayToQuestion()) << "question " << q << " never opened";
      ASSERT_EQ(s.levels().currentSubLevel, q);
      // Kept to compare after the continue, since the index alone would not show that the panel
      // was filled with the same question.
      const SpritePtr picture = s.panel().answerIcon1.get()->sprite();
      ASSERT_TRUE(s.Answer(false));
      EXPECT_EQ(s.levels().currentSubLevel, q) << "a wrong answer keeps the question";
      // Earlier continue dialogs are still in the scene, as the final count shows, so PlayToDialog
      // waits for one more than there were.
      ASSERT_TRUE(s.PlayToDialog("ContinueDialog")) << "question " << q << ": the failure branch never ended";
      s.game().OnRevive();
      ASSERT_TRUE(s.PlayToQuestion()) << "question " << q << " was not asked again after the continue";
      EXPECT_EQ(s.levels().currentSubLevel, q);
      EXPECT_EQ(s.panel().answerIcon1.get()->sprite(), picture) << "the same question comes back";
      ASSERT_TRUE(s.Answer(true));
      EXPECT_EQ(s.levels().currentSubLevel, q + 1);
    }
    ASSERT_TRUE(s.PlayToDialog("VictoryDialog"));
    EXPECT_EQ(s.levels().currentSubLevel, questions);
    EXPECT_TRUE(s.timeline().paused());
    EXPECT_EQ(s.Dialogs("ContinueDialog"), questions) << "one continue dialog per failure, none at the victory";
    // With 3 questions this is 1000 - 600 + 50 = 450 coins.
    const int coins = 1000 - 200 * questions + 50;
    EXPECT_EQ(s.game().currentCoin, coins);
    EXPECT_EQ(s.prefs.GetInt(prefkey::Coin), coins);
    EXPECT_EQ(Text(s, "Canvas/LeftUI/GoldTxt"), std::to_string(coins));
    EXPECT_EQ(s.prefs.GetInt(prefkey::UnlockLevel), index + 1);
    EXPECT_FALSE(s.Logged(LogLevel::Error, "")) << s.LogTexts().back();
  }
}

TEST(LevelControllerUnlock, OnlyWinningTheHighestUnlockedLevelOpensTheNext) {
  struct Case {
    std::optional<int> current, unlocked;
    int expected;
  };
  // UnlockLevel rises by one only when it equals CurrentLevel: 4 and 4 give 5, while 2 and 5 or 5
  // and 3 leave it as it was. An empty value writes no preference, so the first row runs on the
  // defaults.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 1},  // first launch: level 1 won, level 2 open
      {4, 4, 5},
      {2, 5, 5},  // an older level won again unlocks nothing
      {5, 3, 3},  // nor does one stored past the unlocked one
      {0, 1, 1},
      {9, 9, 10},  // the last level: one past the last index
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("CurrentLevel " + std::to_string(c.current.value_or(-1)) + ", UnlockLevel " +
                 std::to_string(c.unlocked.value_or(-1)));
    GameScene s;
    if (c.current) s.prefs.SetInt(prefkey::CurrentLevel, *c.current);
    if (c.unlocked) s.prefs.SetInt(prefkey::UnlockLevel, *c.unlocked);
    s.prefs.SetInt(prefkey::Coin, 30);
    s.Open();
    // Each wait ends on a question or on the victory, so the loop needs no count of questions; the
    // frame limit in StepUntil keeps a stuck level from looping forever.
    while (!s.Dialogs("VictoryDialog")) {
      ASSERT_TRUE(s.StepUntil([&] { return s.Asking() || s.Dialogs("VictoryDialog"); }));
      if (s.Asking()) s.Answer(true);
    }
    // The default of -1 tells an absent preference from a stored 0.
    EXPECT_EQ(s.prefs.GetInt(prefkey::UnlockLevel, -1), c.expected);
    EXPECT_EQ(s.prefs.GetInt(prefkey::Coin), 80) << "every win adds the victory coins";
    EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel, 0), c.current.value_or(0)) << "level play never writes it";
  }
}

// A victory: the unlock, the win sound, the dialog, then the coins saved and shown.
TEST(LevelControllerVictory, UnlockSoundDialogThenCoins) {
  GameScene s;
  s.Open();
  ASSERT_TRUE(s.PlayToQuestion());
  // Lines up to here belong to the launch and the play before the answer; leaving them out keeps
  // an earlier match from upsetting the order check.
  const size_t from = s.trace.size();
  s.Answer(true);
  ASSERT_TRUE(s.PlayToDialog("VictoryDialog"));
  const std::vector<std::string> t(s.trace.begin() + static_cast<long>(from), s.trace.end());
  const long unlock = IndexOf(t, "prefs UnlockLevel = 1");
  const long win = IndexOf(t, "oneshot AudioManager/SoundSource sfx_win");
  const long dialog = IndexOf(t, "instantiate dialogs/Victory");
  const long saved = IndexOf(t, "prefs Coin = 50");
  const long shown = IndexOf(t, "ui text Canvas/LeftUI/GoldTxt \"50\"");
  // With unlock found and each later index larger than the one before, all five lines must be
  // present.
  ASSERT_GE(unlock, 0);
  EXPECT_LT(unlock, win);
  EXPECT_LT(win, dialog);
  EXPECT_LT(dialog, saved);
  EXPECT_LT(saved, shown);
  EXPECT_FALSE(s.camera().isCamFollow);
  EXPECT_EQ(s.TraceCount("sfx_fail"), 0);
}

// A failure: the continue dialog comes without a sound; skipping it shows the game-over dialog with
// the fail sound; its end replays the level from the start on the same template.
TEST(LevelControllerFailure, ContinueDialogThenGameOverThenReplay) {
  GameScene s;
  // Index 2 is a level with three questions; answering the first one right moves the question
  // index to 1, so the later return to 0 is a visible change.
  s.prefs.SetInt(prefkey::CurrentLevel, 2);
  s.prefs.SetInt(prefkey::Coin, 120);
  s.Open();
  GameObject* level = s.levels().levelInstance();
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(true);
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(false);
  const size_t beforeDialog = s.trace.size();
  ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
  EXPECT_TRUE(s.timeline().paused());
  EXPECT_FALSE(s.camera().isCamFollow);
  for (size_t i = beforeDialog; i < s.trace.size(); ++i) EXPECT_EQ(s.trace[i].find("oneshot"), std::string::npos) << s.trace[i];

  s.game().OnRevive();  // 120 coins are not enough: refused, nothing taken
  EXPECT_EQ(s.game().currentCoin, 120);
  EXPECT_TRUE(s.Logged(LogLevel::Error, "not enough for a continue"));
  EXPECT_TRUE(s.timeline().paused());

  const size_t beforeGameOver = s.trace.size();
  s.Frames(1);
  // Called directly, in place of skipping the dialog, so the trace slice holds the sound and the
  // dialog of the game over.
  With(s.game(), MenuManager::instance, [](MenuManager& m) { m.ShowGameOver(); });
  const std::vector<std::string> t(s.trace.begin() + static_cast<long>(beforeGameOver), s.trace.end());
  EXPECT_LT(IndexOf(t, "oneshot AudioManager/SoundSource sfx_fail"), IndexOf(t, "instantiate dialogs/GameOver"));
  // Needed beside the comparison above, which an absent sound with its -1 would also pass.
  EXPECT_GE(IndexOf(t, "oneshot AudioManager/SoundSource sfx_fail"), 0);

  s.game().ResetLevel();
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  EXPECT_DOUBLE_EQ(s.timeline().time(), 0.0);
  EXPECT_TRUE(s.timeline().playing());
  EXPECT_EQ(Stages(s.display()), "NNN");
  EXPECT_TRUE(s.camera().isCamFollow);
  EXPECT_EQ(s.levels().levelInstance(), level) << "a replay reuses the loaded template";
  EXPECT_EQ(s.game().currentCoin, 120);
  ASSERT_TRUE(s.PlayToQuestion());
  EXPECT_EQ(s.levels().currentSubLevel, 0);
}

// The question index and the stage bar through right, wrong, continue and replay on a 3-question level.
TEST(LevelControllerQuestions, IndexAndStageBarFollowEveryAnswer) {
  GameScene s;
  s.prefs.SetInt(prefkey::CurrentLevel, 2);  // level 3
  s.prefs.SetInt(prefkey::Coin, 200);
  s.Open();
  ASSERT_EQ(s.levels().levelData.get()->answer.size(), 3u);
  const auto ranges = s.levels().singleLevel.get()->sceneTimeRange;

  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(true);
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  EXPECT_EQ(Stages(s.display()), "SNN");
  // Scene ranges are in frames at 60 a second, so a marker at 300 would mean 5.0 s. No frame is
  // stepped between the answer and this check, so the time is still the jump's target.
  EXPECT_DOUBLE_EQ(s.timeline().time(), ranges[0].successScene / 60.0);

  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(false);
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  EXPECT_EQ(Stages(s.display()), "SFN");
  EXPECT_DOUBLE_EQ(s.timeline().time(), ranges[1].failScene / 60.0);

  ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
  s.game().OnRevive();  // exactly 200 coins: all spent
  EXPECT_EQ(s.game().currentCoin, 0);
  EXPECT_EQ(s.prefs.GetInt(prefkey::Coin, -1), 0);
  EXPECT_EQ(Text(s, "Canvas/LeftUI/GoldTxt"), "0");
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  // The continue turns F back to N and keeps the S already earned.
  EXPECT_EQ(Stages(s.display()), "SNN");
  // Play resumes at the retrieve marker of question 1, not at the start of the level.
  EXPECT_DOUBLE_EQ(s.timeline().time(), ranges[1].retrieve / 60.0);
  EXPECT_EQ(s.TraceCount("oneshot AudioManager/SoundSource sfx_reward"), 1);

  ASSERT_TRUE(s.PlayToQuestion());
  EXPECT_EQ(s.levels().currentSubLevel, 1) << "the continue asks the same question";
  s.Answer(true);
  EXPECT_EQ(Stages(s.display()), "SSN");
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(true);
  EXPECT_EQ(Stages(s.display()), "SSS");
  // After the last right answer the index is one past the last question, 2.
  EXPECT_EQ(s.levels().currentSubLevel, 3);

  ASSERT_TRUE(s.PlayToDialog("VictoryDialog"));
  s.game().ResetLevel();
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  EXPECT_EQ(Stages(s.display()), "NNN");
  EXPECT_EQ(s.game().currentCoin, 50) << "a replay leaves the coins alone";
  ASSERT_TRUE(s.PlayToQuestion());
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  EXPECT_EQ(s.panel().answerIcon1.get()->sprite(), s.levels().levelData.get()->optionSprite[0].Option1);
}

TEST(LevelControllerCoins, LoadedAtWakeAddedAtVictoriesAndKeptAcrossLoads) {
  struct Case {
    std::optional<int> stored;
    int shown, afterWin;
  };
  // In the last row 2147483637 + 50 would pass INT_MAX, so the expected total stops at 2147483647
  // rather than wrapping.
  const Case cases[] = {{std::nullopt, 0, 50}, {1250, 1250, 1300}, {INT_MAX - 10, INT_MAX - 10, INT_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none stored");
    GameScene s;
    if (c.stored) s.prefs.SetInt(prefkey::Coin, *c.stored);
    s.Open();
    EXPECT_EQ(s.game().currentCoin, c.shown);
    EXPECT_EQ(Text(s, "Canvas/LeftUI/GoldTxt"), std::to_string(c.shown));
    // Called directly, so the coin sum is checked without playing the level.
    s.game().OnVictory();
    EXPECT_EQ(s.prefs.GetInt(prefkey::Coin), c.afterWin);
    // The next level is a fresh scene; its controller reads the saved total.
    s.engine().LoadScene("Game");
    // One frame lets the new scene start before its controller and labels are read.
    s.Frames(1);
    EXPECT_EQ(s.game().currentCoin, c.afterWin);
    EXPECT_EQ(Text(s, "Canvas/LeftUI/GoldTxt"), std::to_string(c.afterWin));
    EXPECT_EQ(s.levels().currentSubLevel, 0);
  }
}

TEST(LevelControllerStart, CapsTheFrameRateAndSetsUpCameraDisplayAndMusic) {
  GameScene s;
  s.prefs.SetInt(prefkey::CurrentLevel, 6);
  s.Open();
  EXPECT_EQ(s.engine().application().targetFrameRate, 60);
  // The references are compared as pointers, so the camera's target must be the very object the
  // level manager holds.
  EXPECT_EQ(s.camera().player.get(), s.levels()._mainCharacter.get());
  EXPECT_TRUE(s.camera().isCamFollow) << "the camera starts before the controller, whose snap turns following on";
  // Index 6 is shown as level 7, with 8 as the next.
  EXPECT_EQ(Text(s, "Canvas/GamePlayMenu/LevelTxt"), "7");
  EXPECT_EQ(Text(s, "Canvas/GamePlayMenu/NextLevelTxt"), "8");
  // The fragment stops at the common prefix, so any track with that prefix counts, and exactly one
  // may have started.
  EXPECT_EQ(s.TraceCount("audio play AudioManager/MusicSource music_gameplay_"), 1);
  EXPECT_FALSE(s.Logged(LogLevel::Error, ""));
}

}  // namespace
}  // namespace sp::leveltest
