/*
 * Drives whole game scenes through GameScene and checks which level the stored index selects, what
 * happens at and past the last level, and how play goes on with a damaged template. Preferences
 * are written before Open, because the choice of level is already made when Open returns. The
 * stored index counts from zero while level numbers and template names count from one, so index 9
 * plays Level10. The BrokenLevel tests rewrite Level1 in a temporary copy of the data, open a
 * scene on that copy, and look both for the logged errors and for state that must stay unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "level/GameSceneHarness.h"
#include "platform/engine/Json.h"
#include "support/TestWorld.h"
#include "ui/PreferenceKeys.h"

namespace sp::leveltest {
namespace {
namespace fs = std::filesystem;

TEST(LevelLoader, LoadsTheStoredLevelsTemplateWhereItWasAuthored) {
  struct Case {
    std::optional<int> stored;
    int number;
  };
  // An absent key and a stored 0 both play level 1, and 9 is the last index that has a level, so
  // both ends of the range are covered.
  for (const Case c : {Case{std::nullopt, 1}, Case{0, 1}, Case{9, 10}}) {
    SCOPED_TRACE(c.number);
    GameScene s;
    // The key stays absent in the nullopt case, so that case tests the default and not a stored
    // zero.
    if (c.stored) s.prefs.SetInt(prefkey::CurrentLevel, *c.stored);
    s.Open();
    LevelManager& lm = s.levels();
    EXPECT_EQ(lm.currentLevel, c.number);
    EXPECT_EQ(lm.templatePath(), "level/Level" + std::to_string(c.number));
    GameObject* root = lm.levelInstance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Level" + std::to_string(c.number));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->transform().position(), (Vector3{0, -1, 0})) << "at the template's own position, not the origin";
    // Pointers are compared, not values: the manager and the game must refer to the components of
    // this very instance.
    EXPECT_EQ(lm.levelData.get(), root->GetComponent<LevelData>());
    EXPECT_EQ(lm.singleLevel.get(), root->GetComponent<SingleLevel>());
    EXPECT_EQ(s.game().currentTimelinePlayer.get(), root->GetComponent<TimelinePlayer>());
    ASSERT_NE(lm._mainCharacter.get(), nullptr);
    EXPECT_EQ(&lm._mainCharacter.get()->gameObject(), root->FindChild("Girl"));
    EXPECT_EQ(lm.currentSubLevel, 0);
    EXPECT_TRUE(s.timeline().playing()) << "the template's timeline plays by itself";
  }
}

// Every level won: the index one past the last (and any beyond it) has no level, so the end screen
// opens in its place, as the last victory's next button does; nothing is stored and nothing is
// logged as an error.
TEST(LevelLoader, AnIndexPastTheLastOpensTheEndScreen) {
  // The ten levels use indices 0 to 9, so 10 is the first without one. 2147483647 is the largest
  // 32-bit int, where adding one to get a level number would overflow.
  for (const int stored : {10, 11, 2147483647}) {
    SCOPED_TRACE(stored);
    GameScene s;
    s.prefs.SetInt(prefkey::CurrentLevel, stored);
    s.prefs.SetInt(prefkey::UnlockLevel, 10);
    s.Open();
    EXPECT_EQ(s.levels().levelInstance(), nullptr);
    EXPECT_TRUE(s.Logged(LogLevel::Info, "is past the last level (10); the end screen opens"));
    // The log line is there as soon as Open returns, but the active scene is checked only after a
    // frame has run.
    s.Frames(1);
    EXPECT_EQ(s.engine().activeSceneName(), "End");
    EXPECT_EQ(s.TraceCount("scene instantiate level/"), 0);
    EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), stored);
    EXPECT_EQ(s.prefs.GetInt(prefkey::UnlockLevel), 10);
    EXPECT_FALSE(s.Logged(LogLevel::Error, "")) << ::testing::PrintToString(s.LogTexts());
  }
}

// A stored index of another kind, or a negative one, reads as the first level, for the loader and
// for the victory's unlock alike.
TEST(LevelLoader, AWrongTypedOrNegativeIndexPlaysTheFirstLevel) {
  for (const bool text : {true, false}) {
    SCOPED_TRACE(text ? "text" : "negative");
    GameScene s;
    // Read as a number, the text "3" would play level 4; level 1 is expected because the text is
    // not converted.
    if (text)
      s.prefs.SetString(prefkey::CurrentLevel, "3");
    else
      s.prefs.SetInt(prefkey::CurrentLevel, -4);
    s.Open();
    EXPECT_EQ(s.levels().currentLevel, 1);
    // The trailing space keeps a line about level/Level10 from being counted for Level1.
    EXPECT_EQ(s.TraceCount("scene instantiate level/Level1 "), 1);
    // Winning at index 0 unlocks index 1. The fallback of -1 cannot be mistaken for that if
    // nothing was written.
    s.game().OnVictory();
    EXPECT_EQ(s.prefs.GetInt(prefkey::UnlockLevel, -1), 1) << "winning the level played unlocks the next";
    EXPECT_FALSE(s.Logged(LogLevel::Error, ""));
  }
}

// The victory dialog's next level: the index after the stored one and a fresh scene "Game", or,
// after the last level, the end screen with nothing stored.
TEST(LevelLoader, NextLevelStoresTheFollowingIndexOrEndsAfterTheLast) {
  struct Case {
    const char* what;
    int stored;
    bool hasNext;
    int storedAfter;
    const char* sceneAsked;
  };
  const Case cases[] = {
      {"level index 4 of 10", 4, true, 5, "load Game"},
      {"a replayed early level", 0, true, 1, "load Game"},
      {"the last level", 9, false, 9, "load End"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    s.prefs.SetInt(prefkey::CurrentLevel, c.stored);
    // The unlock index is the same in all cases, so a change made by moving on would show. In the
    // first case the stored index goes from 4 to 5 and the new scene plays level 6.
    s.prefs.SetInt(prefkey::UnlockLevel, 9);
    s.Open();
    EXPECT_EQ(s.levels().HasNextLevel(), c.hasNext);
    // Opening the scene can itself leave such a trace line, so the count is taken here and only
    // the difference is checked.
    const int loadsBefore = s.TraceCount("scene load Game");
    s.levels().PlayNextLevel();
    s.Frames(1);
    EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), c.storedAfter);
    EXPECT_EQ(s.prefs.GetInt(prefkey::UnlockLevel), 9) << "moving on unlocks nothing";
    if (c.hasNext) {
      EXPECT_EQ(s.TraceCount("scene load Game"), loadsBefore + 1);
      EXPECT_EQ(s.levels().currentLevel, c.storedAfter + 1) << "the new scene plays the next level";
      EXPECT_EQ(s.levels().currentSubLevel, 0);
    } else {
      EXPECT_EQ(s.TraceCount(std::string("scene ") + c.sceneAsked), 1);
      EXPECT_EQ(s.TraceCount("scene load Game"), loadsBefore);
    }
  }
}

// ---------------------------------------------------------------- broken templates

// A copy of the shipped data whose level 1 the test rewrites.
class BrokenLevel : public ::testing::Test {
 protected:
  test::TempDataDir dir;

  // The whole data directory is copied because GameScene is given one root for everything. Edits
  // then stay in the temporary copy.
  void SetUp() override { fs::copy(STORYPICK_DATA_DIR, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing); }

  // Reads from the shipped data and not from the copy, so a case never starts from the damage an
  // earlier case wrote.
  Json ShippedLevel(int n) const {
    return Resources::ReadJsonFile(std::string(STORYPICK_DATA_DIR) + "/resources/level/Level" + std::to_string(n) + ".json");
  }
  void WriteLevel(int n, const Json& level) const {
    dir.Write("resources/level/Level" + std::to_string(n) + ".json", level.dump(2));
  }
  // Removes the first component of the given type and returns at once, since erase invalidates the
  // iterator the loop would go on to advance. Without a match the object stays as it was.
  static void RemoveComponent(Json& object, const std::string& type) {
    auto& list = object["components"];
    for (auto it = list.begin(); it != list.end(); ++it)
      if ((*it)["type"] == type) {
        list.erase(it);
        return;
      }
  }
};

TEST_F(BrokenLevel, AMissingPieceIsNamedAndTheSceneGoesOn) {
  struct Case {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* logged;
  };
  const Case cases[] = {
      {"no LevelData", [](Json& l) { RemoveComponent(l, "LevelData"); }, "\"level/Level1\": no LevelData on the root object"},
      {"no SingleLevel", [](Json& l) { RemoveComponent(l, "SingleLevel"); }, "\"level/Level1\": no SingleLevel on the root object"},
      {"no TimelinePlayer", [](Json& l) { RemoveComponent(l, "TimelinePlayer"); },
       "\"level/Level1\": no TimelinePlayer on the root object"},
      {"Girl one level down",
       [](Json& l) {
         // The child is copied before it is erased, then becomes the sole child of child 0. Girl
         // is still in the template, so only a search limited to direct children of the root
         // misses her.
         Json girl = l["children"][1];
         l["children"].erase(1);
         l["children"][0]["children"] = Json::array({girl});
       },
       "\"level/Level1\": no direct child \"Girl\""},
      {"not valid level data", [](Json& l) { l["components"].push_back({{"type", "NoSuchComponent"}}); },
       "Level template \"level/Level1\" is broken, no level to play"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Json level = ShippedLevel(1);
    c.breakIt(level);
    WriteLevel(1, level);
    GameScene s(dir.path());
    s.Open();
    EXPECT_TRUE(s.Logged(LogLevel::Error, c.logged)) << ::testing::PrintToString(s.LogTexts());
    const Vector3 cameraAt = s.camera().transform().position();
    // Play on and tap whatever can be tapped: errors in the log, never a crash or a bad read.
    for (int i = 0; i < 40; ++i) {
      // Forty rounds of 15 frames make 600 frames, with a tap on button 1 after each round,
      // whether or not a question is open.
      s.Frames(15);
      s.AnswerButton(1).Tap();
    }
    // Applies to the cases that leave the manager without a character. In the others the camera
    // may follow her, so its position is not compared.
    if (!s.levels()._mainCharacter) {
      EXPECT_EQ(s.camera().transform().position(), cameraAt) << "no target: the camera stays";
    }
  }
}

// Level 3's timeline asks three questions; here its arrays hold only the first.
TEST_F(BrokenLevel, ATimelineThatOutrunsItsArraysIsLoggedPerQuestion) {
  Json level = ShippedLevel(3);
  // The contains test lets one loop serve both components: answer and optionSprite belong to
  // LevelData, sceneTimeRange to SingleLevel. Each array keeps entry 0 alone.
  for (auto& c : level["components"]) {
    for (const char* array : {"answer", "optionSprite", "sceneTimeRange"})
      if (c.contains(array)) c[array].erase(c[array].begin() + 1, c[array].end());
  }
  // Level 3's data is stored under level 1's name, so it plays without a stored index and the
  // errors below name level/Level1.
  WriteLevel(1, level);
  GameScene s(dir.path());
  s.prefs.SetInt(prefkey::Coin, 1000);
  s.Open();
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(true);
  // The panel stays up after an answer until its branch closes it, so a visible panel alone could
  // still be the first question's. The paused timeline marks the new opening.
  ASSERT_TRUE(s.StepUntil([&] { return s.panel().gameObject().activeInHierarchy() && s.timeline().paused(); }));
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  EXPECT_TRUE(s.Logged(LogLevel::Error, "\"level/Level1\": question 1 has no entry in optionSprite (it holds 1)"));
  EXPECT_EQ(s.panel().answerIcon1.get()->sprite(), nullptr) << "no pictures rather than the last question's";

  // With no answer entry the tap cannot count as right: it takes the failure path, which has no
  // frame to jump to either, and the index stays at 1.
  s.AnswerButton(1).Tap();
  EXPECT_TRUE(s.Logged(LogLevel::Error, "question 1 has no entry in answer (it holds 1)"));
  EXPECT_TRUE(s.Logged(LogLevel::Error, "question 1 has no entry in sceneTimeRange (it holds 1); GoFailScene skipped"));
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  s.game().OnRevive();
  EXPECT_TRUE(s.Logged(LogLevel::Error, "OnRevive skipped"));
  EXPECT_EQ(s.game().currentCoin, 1000) << "no coins taken for a continue that cannot happen";
  // Called directly, since no tap can be right here. The index must not move on when the jump has
  // no frame.
  s.game().GoCorrectScene();
  EXPECT_EQ(s.levels().currentSubLevel, 1);
  s.Frames(60);
}

}  // namespace
}  // namespace sp::leveltest
