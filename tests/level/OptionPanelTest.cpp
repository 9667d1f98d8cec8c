/*
 * Checks the two-button question panel in a running scene: the pictures it opens with, the mark
 * and sound that a tap brings, and the step to the next question. Setup plays up to the first
 * question, where the panel is up and the timeline paused. Outcomes are read from the result
 * icons, from the sound lines in the trace and from currentSubLevel, which moves on only after a
 * right answer.
 */
#include <gtest/gtest.h>

#include "level/GameSceneHarness.h"
#include "ui/PreferenceKeys.h"

namespace sp::leveltest {
namespace {

// An icon under an inactive parent counts as hidden too, so a mark can be seen only while the
// panel is up.
bool Shown(const Ref<Image>& icon) { return icon.get()->gameObject().activeInHierarchy(); }

// Level 2: two questions, so the panel's second opening can be checked too.
class OptionPanel : public ::testing::Test {
 protected:
  GameScene s;
  void SetUp() override {
    s.prefs.SetInt(prefkey::CurrentLevel, 1);
    s.Open();
    ASSERT_TRUE(s.PlayToQuestion());
  }
  int Clicks() const { return s.TraceCount("oneshot AudioManager/SoundSource sfx_click"); }
  // Adds right and wrong together, so it counts judged taps whatever their outcome.
  int Verdicts() const {
    return s.TraceCount("oneshot AudioManager/SoundSource sfx_correct") + s.TraceCount("oneshot AudioManager/SoundSource sfx_incorrect");
  }
};

TEST_F(OptionPanel, OpensWithTheQuestionsPicturesAndNoResult) {
  const OptionSprite& pair = s.levels().levelData.get()->optionSprite[0];
  EXPECT_EQ(s.panel().answerIcon1.get()->sprite(), pair.Option1);
  EXPECT_EQ(s.panel().answerIcon2.get()->sprite(), pair.Option2);
  EXPECT_FALSE(Shown(s.panel().resultIcon1));
  EXPECT_FALSE(Shown(s.panel().resultIcon2));
  EXPECT_TRUE(s.timeline().paused());
}

// However fast the player taps, one opening gives one click, one mark and one verdict.
TEST_F(OptionPanel, OnlyTheFirstTapOfAnOpeningCounts) {
  struct Case {
    int first, second;
  };
  // The four pairs cover a repeated and a changed button, with the first tap right in two of them
  // and wrong in the other two, whichever button is the right one.
  for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 1}, Case{2, 2}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    GameScene g;
    g.prefs.SetInt(prefkey::CurrentLevel, 1);
    g.Open();
    ASSERT_TRUE(g.PlayToQuestion());
    const int right = g.RightAnswer();
    // Taps arrive as the player's input does, at the input stage of a frame.
    auto tap = [&g](int n) {
      // The tap runs later, from the input queue, so it holds a Ref and looks the button up again;
      // if the button is gone by then, the tap is dropped.
      Ref<Button> button = RefTo(&g.AnswerButton(n));
      g.engine().QueueInput([button] {
        if (Button* b = button.get()) b->Tap();
      });
    };
    tap(c.first);
    tap(c.second);  // same frame
    g.Frames(1);
    tap(c.second);  // a later frame, the panel still up
    g.Frames(1);
    EXPECT_EQ(g.TraceCount("sfx_click"), 1);
    EXPECT_EQ(g.TraceCount("sfx_correct") + g.TraceCount("sfx_incorrect"), 1);
    // Decided by the first tap alone: a right one gives 1 even if a wrong one follows, and a wrong
    // one stays at 0 even if the right one follows.
    EXPECT_EQ(g.levels().currentSubLevel, c.first == right ? 1 : 0);
    const Ref<Image>& tapped = c.first == 1 ? g.panel().resultIcon1 : g.panel().resultIcon2;
    const Ref<Image>& other = c.first == 1 ? g.panel().resultIcon2 : g.panel().resultIcon1;
    EXPECT_TRUE(Shown(tapped));
    EXPECT_FALSE(Shown(other));
    EXPECT_EQ(tapped.get()->sprite(), c.first == right ? g.panel().trueSprite : g.panel().falseSprite);
    EXPECT_TRUE(g.panel().gameObject().activeInHierarchy()) << "the panel stays up until the branch closes it";
  }
}

TEST_F(OptionPanel, TheNextOpeningShowsTheNextQuestionFresh) {
  s.Answer(true);
  ASSERT_TRUE(s.StepUntil([&] { return !s.panel().gameObject().activeInHierarchy(); })) << "CloseOptions hides it";
  ASSERT_TRUE(s.PlayToQuestion());
  const OptionSprite& pair = s.levels().levelData.get()->optionSprite[1];
  EXPECT_EQ(s.panel().answerIcon1.get()->sprite(), pair.Option1);
  EXPECT_EQ(s.panel().answerIcon2.get()->sprite(), pair.Option2);
  EXPECT_FALSE(Shown(s.panel().resultIcon1));
  EXPECT_FALSE(Shown(s.panel().resultIcon2));
  EXPECT_TRUE(s.panel().accepting());
  s.Answer(false);
  // One right answer in the first opening and one wrong in the second: two verdicts and two clicks
  // in all.
  EXPECT_EQ(Verdicts(), 2);
  EXPECT_EQ(Clicks(), 2);
}

// The panel judges the question on screen: the answer is read before the index moves on.
TEST_F(OptionPanel, JudgesTheQuestionWhosePicturesItShows) {
  LevelData& data = *s.levels().levelData.get();
  // Button 1 is right for question 0 and wrong for question 1. If the index moved on first, this
  // tap would be compared with 2 and marked wrong.
  data.answer = {1, 2};
  s.AnswerButton(1).Tap();
  EXPECT_EQ(s.TraceCount("sfx_correct"), 1);
  EXPECT_EQ(s.panel().resultIcon1.get()->sprite(), s.panel().trueSprite);
}

TEST_F(OptionPanel, AStoredAnswerOtherThanOneOrTwoMakesBothButtonsWrong) {
  for (int button : {1, 2}) {
    for (int stored : {0, 3, -1}) {
      SCOPED_TRACE("button " + std::to_string(button) + ", answer " + std::to_string(stored));
      GameScene g;
      g.prefs.SetInt(prefkey::CurrentLevel, 1);
      g.Open();
      ASSERT_TRUE(g.PlayToQuestion());
      // Changed while the question is already open, which works because the answer is read at the
      // tap.
      g.levels().levelData.get()->answer[0] = stored;
      g.AnswerButton(button).Tap();
      EXPECT_EQ(g.TraceCount("sfx_incorrect"), 1);
      EXPECT_EQ(g.levels().currentSubLevel, 0);
      const Ref<Image>& icon = button == 1 ? g.panel().resultIcon1 : g.panel().resultIcon2;
      EXPECT_EQ(icon.get()->sprite(), g.panel().falseSprite);
    }
  }
}

}  // namespace
}  // namespace sp::leveltest
