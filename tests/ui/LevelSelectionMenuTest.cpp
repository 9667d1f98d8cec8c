/*
 * Opens "Home" with different stored unlock indices, shows the level grid with the levels button
 * and checks its sprites, its title and what a tap on an item does. The grid reads the index when
 * it starts, one frame after it is first shown, so the tests store the preference before opening
 * and step a frame before they look. Indices count from 0, while item names and captions count
 * from 1.
 */
#include <gtest/gtest.h>

#include "ui/HomeSceneHarness.h"
#include "ui/PreferenceKeys.h"

namespace sp::uitest {
namespace {

// The painting of the grid against "UnlockLevel", and which items start their level.
TEST(LevelSelectionMenu, PaintsItemsAndStartsOnlyOpenLevels) {
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> stored;
    int unlocked;  // what the grid reads
  };
  // The last two rows expect 0: a value of the wrong kind or below zero leaves the first level as
  // the current one.
  const Case cases[] = {
      {"first launch", [](PreferenceStore&) {}, 0},
      {"three levels won", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, 3); }, 3},
      {"every level won", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, 10); }, 10},
      {"a text where the index belongs", [](PreferenceStore& p) { p.SetString(prefkey::UnlockLevel, "7"); }, 0},
      {"a negative index", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, -2); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each item, because tapping an open level leaves "Home" and changes the
    // stored current level.
    for (int number = 1; number <= 10; ++number) {
      SCOPED_TRACE(number);
      HomeScene s;
      c.stored(s.prefs);
      s.Open();
      s.Tap(kLevelsButton);
      s.Frames(1);  // the grid starts: painted once
      for (int i = 0; i < 10; ++i) {
        // With 3 unlocked, items 1 to 3 are unlocked, item 4 is current and items 5 to 10 are
        // locked. With 10 unlocked no item is current, since i stops at 9.
        const char* expected = i < c.unlocked ? "level_unlocked" : i == c.unlocked ? "level_current" : "level_locked";
        EXPECT_EQ(s.SpriteAt(GridItem(i + 1)), expected) << "item " << i + 1;
        EXPECT_EQ(s.TextAt(GridItem(i + 1) + "/Text"), std::to_string(i + 1));
      }
      // Taken after the levels button, whose own click is already in the trace.
      const int clicksBefore = s.TraceCount("sfx_click");
      // On a first launch the key exists here just because the grid wrote it in the frame above;
      // without that frame there would be no value to dereference.
      const std::string unlockBefore = *s.prefs.Describe(prefkey::UnlockLevel);
      ASSERT_TRUE(s.TapAndStep(GridItem(number)));
      // The current level is open as well as the won ones: with 3 unlocked, item 4 has index 3 and
      // starts, item 5 has index 4 and does not.
      const bool open = number - 1 <= c.unlocked;
      EXPECT_EQ(s.engine().activeSceneName(), open ? "Game" : "Home");
      EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), open ? number - 1 : c.unlocked) << "a locked item keeps what Home stored";
      EXPECT_EQ(s.TraceCount("sfx_click"), clicksBefore) << "the grid plays no click cue";
      EXPECT_EQ(*s.prefs.Describe(prefkey::UnlockLevel), unlockBefore) << "picking a level unlocks nothing";
      if (!open) {
        EXPECT_TRUE(s.Object(kGrid).activeSelf()) << "a locked item leaves the grid open";
      }
      EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());
    }
  }
}

TEST(LevelSelectionMenu, WritesAMissingUnlockLevelWhenItStarts) {
  HomeScene s;
  s.Open();
  // Opening "Home" alone leaves the key absent; it appears once the grid has started.
  EXPECT_FALSE(s.prefs.HasKey(prefkey::UnlockLevel));
  s.Tap(kLevelsButton);
  s.Frames(1);
  EXPECT_EQ(s.prefs.Describe(prefkey::UnlockLevel), "int 0");

  HomeScene typed;
  typed.prefs.SetString(prefkey::UnlockLevel, "x");
  typed.Open();
  typed.Tap(kLevelsButton);
  typed.Frames(1);
  EXPECT_EQ(typed.prefs.Describe(prefkey::UnlockLevel), "text \"x\"") << "present, so left as it is";
}

// Closing and reopening keeps the painting and renews only the title, in the language of the moment.
TEST(LevelSelectionMenu, ReopeningRenewsOnlyTheTitle) {
  HomeScene s;
  s.prefs.SetInt(prefkey::UnlockLevel, 2);
  s.Open();
  s.Tap(kLevelsButton);
  s.Frames(1);
  EXPECT_EQ(s.TextAt(std::string(kGrid) + "/Title"), "Choose a level");
  ASSERT_TRUE(s.Tap(std::string(kGrid) + "/CloseButton"));
  EXPECT_FALSE(s.Object(kGrid).activeSelf());
  EXPECT_EQ(s.TraceCount("sfx_click"), 1) << "only the levels button clicked";
  // If the grid read this value, item 3 would turn to unlocked and item 6 to current, so the two
  // sprite checks at the end would both fail.
  s.prefs.SetInt(prefkey::UnlockLevel, 5);  // not read again while "Home" lasts
  s.localisation().SetCurrentLanguage(Language::Italian);
  s.Tap(kLevelsButton);
  s.Frames(1);
  EXPECT_EQ(s.TextAt(std::string(kGrid) + "/Title"), s.TableText("choose_level", Language::Italian));
  EXPECT_EQ(s.SpriteAt(GridItem(3)), "level_current");
  EXPECT_EQ(s.SpriteAt(GridItem(6)), "level_locked");
}

}  // namespace
}  // namespace sp::uitest
