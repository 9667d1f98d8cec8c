#include <gtest/gtest.h>

#include <filesystem>

#include "ui/HomeSceneHarness.h"
#include "support/TestWorld.h"
#include "ui/PreferenceKeys.h"

namespace sp::uitest {
namespace {

constexpr char kRestart[] = "Canvas/EndScreen/RestartButton";

// A player who has won everything and chose a language and switches: the fresh start erases every
// key, the localisation's own among them, while what the run holds in memory stays until the next
// launch.
TEST(ENDSCENE, RestartErasesEveryPreferenceAndOpensHome) {
  HomeScene s;
  s.device.language = "Russian";
  s.prefs.SetInt(prefkey::Coin, 350);
  s.prefs.SetInt(prefkey::UnlockLevel, 10);
  s.prefs.SetInt(prefkey::CurrentLevel, 9);
  s.prefs.SetInt(prefkey::Sound, 0);
  s.prefs.SetInt(prefkey::Music, 1);
  s.prefs.SetInt(prefkey::LanguageIndex, 3);
  s.prefs.SetString(Localisation::kPreferenceKey, "Italian");
  s.prefs.SetString("rated", "yes");  // a key of another subsystem
  s.Open();  // the audio manager wakes here and lives on, as after a run of levels
  s.engine().LoadScene("End");  // as the last victory's next button does
  s.Frames(1);
  ASSERT_EQ(s.localisation().currentLanguage(), Language::Italian);

  ASSERT_TRUE(s.TapAndStep(kRestart));
  EXPECT_EQ(s.engine().activeSceneName(), "Home");
  // Home has started: it writes "CurrentLevel" 0 and nothing else.
  EXPECT_EQ(s.prefs.Keys(), std::vector<std::string>{prefkey::CurrentLevel});
  EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel, -1), 0);
  EXPECT_EQ(s.TextAt(kLevelLabel), s.TableText("level", Language::Italian) + " 1") << "the texts keep their language";
  EXPECT_FALSE(s.audio().soundStatus) << "the switches stay for the run";
  EXPECT_EQ(s.audio()._soundSource.get()->volume, 0.0f);

  s.Tap(kSettingsButton);
  EXPECT_EQ(s.SpriteAt(kLanguageButton), "flag_united_kingdom");
  s.Tap(kLevelsButton);
  s.Frames(1);
  EXPECT_EQ(s.prefs.Describe(prefkey::UnlockLevel), "int 0");
  EXPECT_EQ(s.SpriteAt(GridItem(1)), "level_current");
  EXPECT_EQ(s.SpriteAt(GridItem(2)), "level_locked");
  ASSERT_TRUE(s.TapAndStep(kPlay));
  s.Frames(1);
  EXPECT_EQ(s.TextAt("Canvas/LeftUI/GoldTxt"), "0");
  EXPECT_EQ(s.TraceCount("scene instantiate level/Level1 "), 1);
  EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());

  // The next launch starts as a first one: both switches on, the device's language.
  s.Open();
  EXPECT_EQ(s.prefs.Describe(prefkey::Sound), "int 1");
  EXPECT_EQ(s.prefs.Describe(prefkey::Music), "int 1");
  EXPECT_TRUE(s.audio().soundStatus);
  EXPECT_EQ(s.localisation().currentLanguage(), Language::Russian);
}

// Kept objects for a test scene: one keep-alive object that starts, one that stays inactive.
class KeepAlive : public ::testing::Test {
 protected:
  test::TempDataDir dir;
  void SetUp() override {
    dir.Scenes({{"One", R"([
      {"name": "Kept", "components": [{"type": "DontDestroyObj"}], "children": [{"name": "Child"}]},
      {"name": "Sleeping", "active": false, "components": [{"type": "DontDestroyObj"}]}
    ])"},
                {"Two", "[]"}});
    dir.Write("assets.json", R"({"sprites": {}, "clips": {}})");
    std::filesystem::copy_file(std::string(STORYPICK_DATA_DIR) + "/localisation.json", dir.path() + "/localisation.json");
  }
  int Count(Engine& e, const std::string& name) {
    int n = 0;
    e.ForEachObject([&](GameObject& go) { n += !go.parent() && go.name() == name ? 1 : 0; });
    return n;
  }
};

TEST_F(KeepAlive, AStartedObjectOutlivesItsSceneAndCopiesAddUp) {
  HomeScene s(dir.path());
  Engine& e = s.Open("One");
  e.LoadScene("Two");
  s.Frames(1);
  EXPECT_EQ(Count(e, "Kept"), 1);
  EXPECT_NE(e.Find("Kept/Child"), nullptr) << "with everything under it";
  EXPECT_EQ(Count(e, "Sleeping"), 0) << "never started: it went with its scene";
  e.LoadScene("One");
  s.Frames(2);
  e.LoadScene("Two");
  s.Frames(1);
  EXPECT_EQ(Count(e, "Kept"), 2) << "no test for copies";
}

}  // namespace
}  // namespace sp::uitest
