#include <gtest/gtest.h>

#include "platform/localisation/Language.h"
#include "ui/HomeSceneHarness.h"
#include "ui/PreferenceKeys.h"

namespace sp::uitest {
namespace {

const char* const kFlags[] = {"flag_united_kingdom", "flag_france", "flag_germany", "flag_italy", "flag_japan",
                              "flag_south_korea", "flag_russia", "flag_vietnam", "flag_china", "flag_taiwan"};

std::string Path(const char* child) { return std::string(kSettings) + "/" + child; }

// Every press re-texts the settings panel and the home menu inside the press itself, and ten of them
// come back to the flag they started from.
TEST(ButtonLanguage, TenPressesCycleAndReTextBothScreensInTheSamePress) {
  HomeScene s;
  s.prefs.SetInt(prefkey::UnlockLevel, 2);
  s.Open();
  s.Tap(kSettingsButton);
  EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[0]);
  for (int press = 1; press <= 10; ++press) {
    SCOPED_TRACE(press);
    const int index = press % 10;
    const Language language = static_cast<Language>(index);
    const int clicks = s.TraceCount("sfx_click");
    ASSERT_TRUE(s.Tap(kLanguageButton));
    // No frame has run since the tap.
    EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[index]);
    EXPECT_EQ(s.prefs.GetInt(prefkey::LanguageIndex, -1), index);
    EXPECT_EQ(s.localisation().currentLanguage(), language);
    EXPECT_EQ(s.prefs.GetString(Localisation::kPreferenceKey), LanguageName(language)) << "the service's own key";
    EXPECT_EQ(s.TextAt(Path("MusicTxt")), s.TableText("music", language));
    EXPECT_EQ(s.TextAt(Path("SoundTxt")), s.TableText("sound", language));
    EXPECT_EQ(s.TextAt(Path("SettingTxt")), s.TableText("settings", language));
    EXPECT_EQ(s.TextAt(Path("RateButton/RateUsTxt")), s.TableText("rate_us", language));
    EXPECT_EQ(s.TextAt(kLevelLabel), s.TableText("level", language) + " 3") << "same number";
    EXPECT_EQ(s.TextAt(kTapToPlay), s.TableText("tap_to_play", language));
    EXPECT_EQ(s.TraceCount("sfx_click"), clicks + 1) << "the button's click target, not SetFlags";
    s.Frames(1);
  }
  EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());
}

// The flag comes from "LanguageIndex" at every showing; what is not one of the ten shows English,
// and the service's language is not touched by a showing.
TEST(ButtonLanguage, TheFlagFollowsTheStoredIndexAtEveryShowing) {
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> stored;
    int shown;
  };
  const Case cases[] = {
      {"nothing stored", [](PreferenceStore&) {}, 0},
      {"Korean", [](PreferenceStore& p) { p.SetInt(prefkey::LanguageIndex, 5); }, 5},
      {"the last", [](PreferenceStore& p) { p.SetInt(prefkey::LanguageIndex, 9); }, 9},
      {"past the last", [](PreferenceStore& p) { p.SetInt(prefkey::LanguageIndex, 10); }, 0},
      {"negative", [](PreferenceStore& p) { p.SetInt(prefkey::LanguageIndex, -1); }, 0},
      {"a text", [](PreferenceStore& p) { p.SetString(prefkey::LanguageIndex, "3"); }, 0},
      {"a float", [](PreferenceStore& p) { p.SetFloat(prefkey::LanguageIndex, 3.0f); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HomeScene s;
    s.device.language = "German";
    c.stored(s.prefs);
    s.Open();
    s.Tap(kSettingsButton);
    EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[c.shown]);
    EXPECT_EQ(s.localisation().currentLanguage(), Language::German) << "a showing sets no language";
    EXPECT_EQ(s.TextAt(Path("SettingTxt")), s.TableText("settings", Language::German));
    s.Tap(kLanguageButton);
    const int next = (c.shown + 1) % 10;
    EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[next]);
    EXPECT_EQ(s.localisation().currentLanguage(), static_cast<Language>(next));
    EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());
  }
}

TEST(ButtonLanguage, ReShowingReadsTheIndexAgain) {
  HomeScene s;
  s.Open();
  s.Tap(kSettingsButton);
  s.Tap(kLanguageButton);
  s.Tap(Path("CloseButton"));
  s.prefs.SetInt(prefkey::LanguageIndex, 7);
  s.Tap(kSettingsButton);
  EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[7]);
  EXPECT_EQ(s.localisation().currentLanguage(), Language::French) << "only a press sets the language";
}

// The switches keep no state: they show and flip the audio manager's, with no click cue; muting is
// by volume, so what plays goes on without a restart.
TEST(SoundClick, SwitchesFlipTheAudioManagersSwitchByVolume) {
  const struct {
    const char* button;
    const char* key;
    const char* source;
    const char* on;
    const char* off;
    bool AudioManager::*status;
  } cases[] = {
      {kSoundButton, prefkey::Sound, "AudioManager/SoundSource", "sound_on", "sound_off", &AudioManager::soundStatus},
      {kMusicButton, prefkey::Music, "AudioManager/MusicSource", "music_on", "music_off", &AudioManager::musicStatus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    HomeScene s;
    s.Open();
    s.Tap(kSettingsButton);
    s.Frames(1);  // the switches start
    AudioManager& a = s.audio();
    AudioSource* source = s.Object(c.source).GetComponent<AudioSource>();
    const int plays = s.TraceCount("audio play ");
    const int clicks = s.TraceCount("sfx_click");
    EXPECT_EQ(s.SpriteAt(c.button), c.on);

    ASSERT_TRUE(s.Tap(c.button));
    EXPECT_EQ(s.SpriteAt(c.button), c.off);
    EXPECT_FALSE(a.*c.status);
    EXPECT_EQ(s.prefs.Describe(c.key), "int 0");
    EXPECT_EQ(source->volume, 0.0f);
    s.Frames(30);
    EXPECT_TRUE(s.audio()._musicSource.get()->isPlaying()) << "the home music plays on, silent or not";

    ASSERT_TRUE(s.Tap(c.button));
    EXPECT_EQ(s.SpriteAt(c.button), c.on);
    EXPECT_TRUE(a.*c.status);
    EXPECT_EQ(s.prefs.Describe(c.key), "int 1");
    EXPECT_EQ(source->volume, 1.0f);
    EXPECT_EQ(s.TraceCount("audio play "), plays) << "audible again where it had got to";
    EXPECT_EQ(s.TraceCount("sfx_click"), clicks) << "the switches play no click cue";
  }
}

// The pictures come from the audio manager's switches when the switches start, whatever
// "Sound" and "Music" hold by then.
TEST(SoundClick, PicturesStartFromTheAudioManager) {
  HomeScene s;
  s.prefs.SetInt(prefkey::Sound, 0);
  s.prefs.SetString(prefkey::Music, "on");  // another kind: read as 0, off
  s.Open();
  EXPECT_FALSE(s.audio().soundStatus);
  EXPECT_FALSE(s.audio().musicStatus);
  s.audio().TurnSound(1);  // volume only: the switch still shows off
  s.Tap(kSettingsButton);
  s.Frames(1);
  EXPECT_EQ(s.SpriteAt(kSoundButton), "sound_off");
  EXPECT_EQ(s.SpriteAt(kMusicButton), "music_off");
  s.Tap(kMusicButton);
  EXPECT_EQ(s.prefs.Describe(prefkey::Music), "int 1");
  EXPECT_EQ(s.SpriteAt(kMusicButton), "music_on");
}

TEST(SettingDialog, CloseClicksAndHidesRateOpensTheStorePage) {
  HomeScene s;
  s.device.packageIdentifier = "org.example.tales";
  s.Open();
  s.Tap(kSettingsButton);
  const int clicks = s.TraceCount("sfx_click");
  ASSERT_TRUE(s.Tap(Path("RateButton")));
  EXPECT_EQ(s.TraceCount("sfx_click"), clicks + 1);
  EXPECT_EQ(s.TraceCount("url open https://play.google.com/store/apps/details?id=org.example.tales"), 1);
  ASSERT_TRUE(s.Tap(Path("CloseButton")));
  EXPECT_EQ(s.TraceCount("sfx_click"), clicks + 2);
  EXPECT_FALSE(s.Object(kSettings).activeSelf());
  EXPECT_TRUE(s.Object("Canvas/MainMenu").activeSelf());
}

// The panel's captions are set when it first wakes, in the service's language: the device's on a
// first launch, while the flag shows English.
TEST(SettingDialog, CaptionsStartInTheServicesLanguage) {
  HomeScene s;
  s.device.language = "Japanese";
  s.Open();
  EXPECT_EQ(s.TextAt(kTapToPlay), s.TableText("tap_to_play", Language::Japanese));
  s.Tap(kSettingsButton);
  EXPECT_EQ(s.TextAt(Path("MusicTxt")), s.TableText("music", Language::Japanese));
  EXPECT_EQ(s.SpriteAt(kLanguageButton), kFlags[0]);
  s.Tap(kLanguageButton);
  EXPECT_EQ(s.TextAt(Path("MusicTxt")), s.TableText("music", Language::French)) << "the first press goes to French";
}

}  // namespace
}  // namespace sp::uitest
