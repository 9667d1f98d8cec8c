#include <gtest/gtest.h>

#include "level/GameSceneHarness.h"

namespace sp::leveltest {
namespace {

class StageBar : public ::testing::Test {
 protected:
  GameScene s;
  void SetUp() override { s.Open(); }

  SpritePtr SpriteOf(char c) const {
    const GamePlayMenu& m = s.display();
    return c == 'N' ? m.levelNormal : c == 'S' ? m.levelSuccess : m.levelFail;
  }
  void Paint(const std::string& letters) {
    for (size_t i = 0; i < 3; ++i) s.display().stages[i].get()->SetSprite(SpriteOf(letters[i]));
  }
  std::string Letters() const {
    std::string out;
    for (const auto& img : s.display().stages) {
      const SpritePtr& sp = img.get()->sprite();
      out += sp == SpriteOf('N') ? 'N' : sp == SpriteOf('S') ? 'S' : sp == SpriteOf('F') ? 'F' : '?';
    }
    return out;
  }
};

TEST_F(StageBar, StartsWithEveryQuestionPending) { EXPECT_EQ(Letters(), "NNN"); }

// The bar is derived from the level number and the question index alone. "no change" rows start
// from a pattern no painting produces, so any write shows.
TEST_F(StageBar, PaintsFromTheLevelAndTheQuestionIndex) {
  enum Op { Success, Fail, Normal };
  struct Case {
    int level;
    Op op;
    int q;
    const char* expected;
  };
  const Case cases[] = {
      {4, Success, 0, "SNN"}, {4, Success, 1, "SSN"}, {4, Success, 2, "SSS"}, {4, Success, 3, "FSF"},
      {4, Fail, 0, "FNN"},    {4, Fail, 1, "SFN"},    {4, Fail, 2, "SSF"},    {4, Fail, 3, "FSF"},
      {4, Normal, 0, "NNN"},  {4, Normal, 1, "SNN"},  {4, Normal, 2, "SSN"},  {4, Normal, 3, "FSF"},
      // the first level paints the whole bar with the one result, at any question
      {1, Success, 0, "SSS"}, {1, Success, 1, "SSS"}, {1, Success, 3, "SSS"},
      {1, Fail, 0, "FFF"},    {1, Fail, 2, "FFF"},    {1, Fail, 3, "FFF"},
      // ...but a pending question there follows the index like on any level
      {1, Normal, 0, "NNN"},  {1, Normal, 1, "SNN"},  {1, Normal, 3, "FSF"},
      {2, Success, 0, "SNN"}, {10, Fail, 1, "SFN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", op " + std::to_string(c.op) + ", q " + std::to_string(c.q));
    Paint("FSF");
    s.levels().currentLevel = c.level;
    s.levels().currentSubLevel = c.q;
    GamePlayMenu& m = s.display();
    (c.op == Success ? m.SetSuccessStage() : c.op == Fail ? m.SetFailStage() : m.SetNormalStage());
    EXPECT_EQ(Letters(), c.expected);
  }
}

TEST_F(StageBar, LevelNumbersShowThisLevelAndTheNext) {
  for (const auto& [level, shown, next] :
       {std::tuple{7, "7", "8"}, std::tuple{10, "10", "11"}, std::tuple{1, "1", "2"}, std::tuple{INT_MAX, "2147483647", "2147483648"}}) {
    s.levels().currentLevel = level;
    s.display().Init();
    EXPECT_EQ(s.display().levelTxt.get()->text(), shown);
    EXPECT_EQ(s.display().nextLevelTxt.get()->text(), next);
  }
}

}  // namespace
}  // namespace sp::leveltest
