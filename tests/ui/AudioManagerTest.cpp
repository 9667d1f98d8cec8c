#include <gtest/gtest.h>

#include <set>

#include "level/GameSceneHarness.h"
#include "platform/engine/Random.h"
#include "ui/PreferenceKeys.h"

namespace sp::leveltest {
namespace {

float Volume(const Ref<AudioSource>& s) { return s.get()->volume; }

TEST(AudioManager, FirstLaunchSwitchesBothOnAndStoresThem) {
  GameScene s;
  s.Open();
  EXPECT_EQ(s.prefs.GetInt(prefkey::Sound, -1), 1);
  EXPECT_EQ(s.prefs.GetInt(prefkey::Music, -1), 1);
  EXPECT_TRUE(s.audio().soundStatus);
  EXPECT_TRUE(s.audio().musicStatus);
  EXPECT_EQ(Volume(s.audio()._soundSource), 1.0f);
  EXPECT_EQ(Volume(s.audio()._musicSource), 1.0f);
  EXPECT_EQ(s.log->Count(LogLevel::Info, "Audio"), 1);
}

// Only a stored 1 is on; an off switch mutes by volume and everything still plays.
TEST(AudioManager, StoredSwitchesSetTheVolumesAndMutingStillPlays) {
  struct Case {
    int sound, music;
    float soundVolume, musicVolume;
  };
  for (const Case c : {Case{1, 1, 1, 1}, Case{0, 1, 0, 1}, Case{1, 0, 1, 0}, Case{5, -1, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.sound) + "/" + std::to_string(c.music));
    GameScene s;
    s.prefs.SetInt(prefkey::Sound, c.sound);
    s.prefs.SetInt(prefkey::Music, c.music);
    s.Open();
    AudioManager& a = s.audio();
    EXPECT_EQ(Volume(a._soundSource), c.soundVolume);
    EXPECT_EQ(Volume(a._musicSource), c.musicVolume);
    EXPECT_EQ(a.soundStatus, c.soundVolume == 1);
    EXPECT_EQ(a.musicStatus, c.musicVolume == 1);
    EXPECT_EQ(s.prefs.GetInt(prefkey::Sound), c.sound) << "a stored switch is only read";
    EXPECT_TRUE(a._musicSource.get()->isPlaying()) << "the gameplay music runs, muted or not";
    const int before = a._soundSource.get()->oneShotCount();
    a.PlayCorrect();
    a.PlayClick();  // two cues in one frame: both play, mixed
    EXPECT_EQ(a._soundSource.get()->oneShotCount(), before + 2);
  }
}

// Loading a scene that carries a copy again: the copy goes, the first one stays as it was.
TEST(AudioManager, ACopyInAReloadedSceneRemovesItself) {
  GameScene s;
  s.Open();
  AudioManager* first = &s.audio();
  s.prefs.SetInt(prefkey::Sound, 0);  // read only at the first wake
  s.engine().LoadScene("Game");
  s.Frames(1);
  EXPECT_EQ(AudioManager::instance.get(), first);
  EXPECT_EQ(s.engine().FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(s.log->Count(LogLevel::Info, "Audio"), 1);
  EXPECT_EQ(Volume(first->_soundSource), 1.0f);
  EXPECT_TRUE(first->soundStatus);
  // The new level's controller still reaches the surviving manager for its music.
  EXPECT_EQ(s.TraceCount("audio play AudioManager/MusicSource music_gameplay_"), 2);
  EXPECT_FALSE(s.Logged(LogLevel::Error, ""));
}

TEST(AudioManager, TurnSwitchesOnlyTheVolume) {
  GameScene s;
  s.Open();
  AudioManager& a = s.audio();
  a.TurnSound(0);
  EXPECT_EQ(Volume(a._soundSource), 0.0f);
  EXPECT_TRUE(a.soundStatus);
  EXPECT_EQ(s.prefs.GetInt(prefkey::Sound), 1);
  a.TurnMusic(2);  // anything but 1 is off
  EXPECT_EQ(Volume(a._musicSource), 0.0f);
  a.TurnMusic(1);
  EXPECT_EQ(Volume(a._musicSource), 1.0f);
  EXPECT_TRUE(a.musicStatus);
  EXPECT_EQ(s.prefs.GetInt(prefkey::Music), 1);
}

// The gameplay music is a uniform pick from the engine's seeded random source.
TEST(AudioManager, GameplayMusicIsPickedWithTheSeededRandomSource) {
  std::set<std::string> picked;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    GameScene s(STORYPICK_DATA_DIR, seed);
    s.Open();
    const AudioManager& a = s.audio();
    Random expected(seed);
    const auto& clip = a._gamePlayMusicClip[static_cast<size_t>(expected.Range(0, 3))];
    EXPECT_EQ(a._musicSource.get()->clip, clip) << "seed " << seed;
    picked.insert(a._musicSource.get()->clip->name);
  }
  EXPECT_EQ(picked.size(), 3u) << "every clip comes up across seeds";
}

TEST(AudioManager, HomeMusicAndAnEmptyPlaylist) {
  GameScene s;
  s.Open();
  AudioManager& a = s.audio();
  a.PlayHomeMusic();
  EXPECT_EQ(a._musicSource.get()->clip, a._homeMusicClip);
  const int plays = s.TraceCount("audio play AudioManager/MusicSource");
  a._gamePlayMusicClip.clear();
  a.PlayGamePlayMusic();
  EXPECT_EQ(a._musicSource.get()->clip, a._homeMusicClip) << "nothing to pick: the music stays";
  EXPECT_EQ(s.TraceCount("audio play AudioManager/MusicSource"), plays);
}

}  // namespace
}  // namespace sp::leveltest
