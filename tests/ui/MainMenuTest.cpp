/*
 * Checks what the main menu shows, stores and starts for the progress found in the preferences.
 * Loading "Home" turns the unlock index into a label numbered from 1 and copies it to the current
 * level, which Play then starts in "Game". Most tests set the preference, open the scene and
 * compare texts, preferences and trace lines; the panel test needs no progress.
 */
#include <gtest/gtest.h>

#include "ui/HomeSceneHarness.h"
#include "ui/MainMenu.h"
#include "ui/PreferenceKeys.h"

namespace sp::uitest {
namespace {

// What "Home" shows and stores for the progress it finds at launch. A value of another kind or a
// negative one is read as the first level.
TEST(MainMenu, ShowsAndStoresTheHighestUnlockedLevel) {
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> stored;
    const char* label;
    int currentLevel;
  };
  // The label is the index plus one: 4 gives "Level 5". For 2147483647 the sum no longer fits an
  // int, so the number must be worked out in a wider type to show 2147483648, while the stored
  // index stays as it is.
  const Case cases[] = {
      {"first launch", [](PreferenceStore&) {}, "Level 1", 0},
      {"level index 4 unlocked", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, 4); }, "Level 5", 4},
      {"a text where the index belongs", [](PreferenceStore& p) { p.SetString(prefkey::UnlockLevel, "4"); }, "Level 1", 0},
      {"a negative index", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, -3); }, "Level 1", 0},
      {"every level won", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, 10); }, "Level 11", 10},
      {"the last int", [](PreferenceStore& p) { p.SetInt(prefkey::UnlockLevel, 2147483647); }, "Level 2147483648",
       2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HomeScene s;
    c.stored(s.prefs);
    s.Open();
    EXPECT_EQ(s.TextAt(kLevelLabel), c.label);
    EXPECT_EQ(s.TextAt(kTapToPlay), "Tap to play");
    // The fallback of -1 tells a missing key from a stored 0, which the first launch must write.
    EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel, -1), c.currentLevel);
    EXPECT_EQ(s.TraceCount("audio play AudioManager/MusicSource music_home"), 1);
    EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());
  }
  HomeScene first;
  first.Open();
  EXPECT_FALSE(first.prefs.HasKey(prefkey::UnlockLevel)) << "only the level grid writes it";
}

TEST(MainMenu, PlayStartsTheStoredLevelWithAClick) {
  HomeScene s;
  s.prefs.SetInt(prefkey::UnlockLevel, 4);
  s.Open();
  // The tap's own frame brings in "Game"; the level object is looked for one frame later.
  ASSERT_TRUE(s.TapAndStep(kPlay));
  EXPECT_EQ(s.TraceCount("audio oneshot AudioManager/SoundSource sfx_click"), 1);
  EXPECT_EQ(s.engine().activeSceneName(), "Game");
  s.Frames(1);
  // Index 4 belongs to the template Level5. The blank at the end keeps a longer name that begins
  // the same way from matching.
  EXPECT_EQ(s.TraceCount("scene instantiate level/Level5 "), 1);
  EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), 4) << "Play writes nothing of its own";
}

// A level replayed from the grid is forgotten on the way back; the home music starts again.
TEST(MainMenu, EveryLoadOfHomeResetsTheLevelAndRestartsTheMusic) {
  HomeScene s;
  s.prefs.SetInt(prefkey::UnlockLevel, 6);
  s.Open();
  s.Tap(kLevelsButton);
  s.Frames(1);
  ASSERT_TRUE(s.TapAndStep(GridItem(2)));
  // Item 2 has index 1, which differs from the 6 that "Home" stored, so the reset below can be
  // seen.
  EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), 1);
  // Loads within the same engine, so the trace keeps the first start of the music and the count
  // below comes to two.
  s.engine().LoadScene("Home");
  s.Frames(1);
  EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel), 6);
  EXPECT_EQ(s.TextAt(kLevelLabel), "Level 7");
  EXPECT_EQ(s.TraceCount("audio play AudioManager/MusicSource music_home"), 2);
  EXPECT_EQ(s.engine().FindObjectsOfType<AudioManager>().size(), 1u) << "Home's copy of the audio manager went";
}

TEST(MainMenu, PanelButtonsClickThenShowThePanelOverTheMenu) {
  const struct {
    const char* button;
    const char* panel;
  } cases[] = {{kSettingsButton, kSettings}, {kLevelsButton, kGrid}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    HomeScene s;
    s.Open();
    EXPECT_FALSE(s.Object(c.panel).activeSelf()) << "both panels start hidden";
    // No frame runs after the tap, so the panel has to appear within the tap itself.
    ASSERT_TRUE(s.Tap(c.button));
    EXPECT_TRUE(s.Object(c.panel).activeSelf());
    EXPECT_TRUE(s.Object("Canvas/MainMenu").activeSelf());
    EXPECT_EQ(s.TraceCount("sfx_click"), 1);
  }
}

// The menu re-texts itself when it is enabled again, with the number it holds.
TEST(MainMenu, EnablingAgainReTextsInTheCurrentLanguage) {
  HomeScene s;
  s.prefs.SetInt(prefkey::UnlockLevel, 2);
  s.Open();
  GameObject& menu = s.Object("Canvas/MainMenu");
  menu.SetActive(false);
  // Changed while the menu is inactive, and no frame runs before the texts are read, so the new
  // texts must come from the enabling. Index 2 is shown as 3.
  s.localisation().SetCurrentLanguage(Language::German);
  menu.SetActive(true);
  EXPECT_EQ(s.TextAt(kLevelLabel), s.TableText("level", Language::German) + " 3");
  EXPECT_EQ(s.TextAt(kTapToPlay), s.TableText("tap_to_play", Language::German));
}

}  // namespace
}  // namespace sp::uitest
