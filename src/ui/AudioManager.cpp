/*
 * Plays effects and music through two separate sources and sets their volume from stored switches.
 * Awake decides which copy stays, publishes it for other classes to reach, and applies both
 * preferences before any cue is asked for through the instance. The Play methods only choose a
 * clip; Cue and StartMusic do the work and log an error when their source is missing.
 */
#include "ui/AudioManager.h"

#include "platform/engine/Engine.h"
#include "ui/PreferenceKeys.h"

namespace sp {
namespace {
// A missing source is passed over silently here, so the switches can be read even when there is
// nothing to mute.
void SetVolume(const Ref<AudioSource>& source, bool on) {
  if (AudioSource* s = source.get()) s->SetVolume(on ? 1.0f : 0.0f);
}
}  // namespace

void AudioManager::Awake() {
  // The search counts this copy as well, so 2 means that another one exists.
  Engine& e = engine();
  // One per run: a copy that finds another one alive goes, without touching anything.
  if (e.FindObjectsOfType<AudioManager>().size() >= 2) {
    e.Destroy(gameObject());
    return;
  }
  // Comes after the check for copies, so `instance` goes on naming the first one.
  instance.Publish(this);
  soundStatus = ApplySwitch(prefkey::Sound, _soundSource);
  musicStatus = ApplySwitch(prefkey::Music, _musicSource);
  e.log().Info("Audio");
  e.DontDestroyOnLoad(gameObject());
}

// Only a stored 1 counts as on. With no key it writes 1 and returns true; a stored 0 sets volume 0
// and returns false, and so does a stored 2.
bool AudioManager::ApplySwitch(const char* key, const Ref<AudioSource>& source) {
  PreferenceStore& prefs = engine().prefs();
  bool on = true;
  if (!prefs.HasKey(key))
    prefs.SetInt(key, 1);  // first launch: on
  else
    on = prefs.GetInt(key, 0) == 1;
  SetVolume(source, on);
  return on;
}

void AudioManager::Cue(const AudioClipPtr& clip) {
  if (AudioSource* s = _soundSource.get())
    s->PlayOneShot(clip);
  else
    engine().log().Error("AudioManager: no effects source");
}

void AudioManager::StartMusic(const AudioClipPtr& clip) {
  if (AudioSource* s = _musicSource.get()) {
    // The clip has to be in place before Play, which starts whatever clip the source holds.
    s->SetClip(clip);
    s->Play();
  } else {
    engine().log().Error("AudioManager: no music source");
  }
}

void AudioManager::PlayClick() { Cue(_clickClip); }
void AudioManager::PlayCorrect() { Cue(_correctClip); }
void AudioManager::PlayInCorrect() { Cue(_inCorrectClip); }
void AudioManager::PlayWin() { Cue(_winClip); }
void AudioManager::PlayFail() { Cue(_failClip); }
void AudioManager::PlayReward() { Cue(_rewardedClip); }
void AudioManager::PlayHomeMusic() { StartMusic(_homeMusicClip); }

void AudioManager::PlayGamePlayMusic() {
  if (_gamePlayMusicClip.empty()) return;  // nothing to pick: the music source stays as it was
  const int n = static_cast<int>(_gamePlayMusicClip.size());
  // Relies on Range leaving out its upper bound: with 3 clips it gives 0, 1 or 2, each a valid
  // index.
  StartMusic(_gamePlayMusicClip[static_cast<size_t>(engine().random().Range(0, n))]);
}

// Here too 1 means on, and every other value mutes.
void AudioManager::TurnSound(int _status) { SetVolume(_soundSource, _status == 1); }
void AudioManager::TurnMusic(int _status) { SetVolume(_musicSource, _status == 1); }

// The strings are the names by which fields and methods are known outside C++, so after renaming a
// member the string must still match the data that uses it.
void AudioManager::Reflect(TypeBuilder<AudioManager>& t) {
  t.Field("_clickClip", &AudioManager::_clickClip)
      .Field("_winClip", &AudioManager::_winClip)
      .Field("_failClip", &AudioManager::_failClip)
      .Field("_rewardedClip", &AudioManager::_rewardedClip)
      .Field("_homeMusicClip", &AudioManager::_homeMusicClip)
      .Field("_correctClip", &AudioManager::_correctClip)
      .Field("_inCorrectClip", &AudioManager::_inCorrectClip)
      .Field("_gamePlayMusicClip", &AudioManager::_gamePlayMusicClip)
      .Field("_soundSource", &AudioManager::_soundSource)
      .Field("_musicSource", &AudioManager::_musicSource);
  t.Method("PlayClick", &AudioManager::PlayClick)
      .Method("PlayCorrect", &AudioManager::PlayCorrect)
      .Method("PlayInCorrect", &AudioManager::PlayInCorrect)
      .Method("PlayWin", &AudioManager::PlayWin)
      .Method("PlayFail", &AudioManager::PlayFail)
      .Method("PlayReward", &AudioManager::PlayReward)
      .Method("PlayHomeMusic", &AudioManager::PlayHomeMusic)
      .Method("PlayGamePlayMusic", &AudioManager::PlayGamePlayMusic)
      .Method("TurnSound", &AudioManager::TurnSound)
      .Method("TurnMusic", &AudioManager::TurnMusic);
  t.Published(instance);
}

}  // namespace sp
