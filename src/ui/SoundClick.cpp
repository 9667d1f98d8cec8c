/*
 * Drives two on/off switches with the same code: SoundSwitch and MusicSwitch each bundle one
 * switch's image, sprites, AudioManager flag, preference key and volume method into a Switch, and
 * Show and Flip work on that bundle. Start only paints the pictures from the manager's flags; a
 * click flips the flag and brings picture, preference and volume into line with it.
 */
#include "ui/SoundClick.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Published.h"
#include "ui/AudioManager.h"
#include "ui/MenuSupport.h"
#include "ui/PreferenceKeys.h"

namespace sp {
namespace {
// One switch: its picture and two sprites, and the audio manager's flag, preference and volume.
struct Switch {
  // The references point into the SoundClick that built the Switch, so a Switch must not outlive
  // it; here each is a temporary used within one call.
  const Ref<Image>& image;
  const char* imageField;
  const SpritePtr& onSprite;
  const SpritePtr& offSprite;
  // Names a flag of AudioManager without an object; a.*s.status applies it to one, as a.*s.turn
  // does for the method.
  bool AudioManager::*status;
  const char* key;
  void (AudioManager::*turn)(int);
};

Switch SoundSwitch(const SoundClick& c) {
  return {c.soundImg, "soundImg", c.imgSoundOn, c.imgSoundOff, &AudioManager::soundStatus, prefkey::Sound,
          &AudioManager::TurnSound};
}

Switch MusicSwitch(const SoundClick& c) {
  return {c.musicImg, "musicImg", c.imgMusicOn, c.imgMusicOff, &AudioManager::musicStatus, prefkey::Music,
          &AudioManager::TurnMusic};
}

void Show(const Component& who, const Switch& s) {
  With(who, AudioManager::instance, [&](AudioManager& a) {
    ShowSprite(who, s.image, s.imageField, a.*s.status ? s.onSprite : s.offSprite);
  });
}

// Muting is by volume: what plays goes on playing, so switching back on needs no restart.
void Flip(const Component& who, const Switch& s) {
  With(who, AudioManager::instance, [&](AudioManager& a) {
    // Worked out once, before the flag changes, and used for all four updates so they agree: from
    // false, the picture becomes onSprite, the flag true, and both the preference and turn get 1.
    const bool on = !(a.*s.status);
    ShowSprite(who, s.image, s.imageField, on ? s.onSprite : s.offSprite);
    a.*s.status = on;
    who.engine().prefs().SetInt(s.key, on ? 1 : 0);
    (a.*s.turn)(on ? 1 : 0);
  });
}
}  // namespace

void SoundClick::Start() {
  SoundInit();
  MusicInit();
}

void SoundClick::SoundInit() { Show(*this, SoundSwitch(*this)); }
void SoundClick::MusicInit() { Show(*this, MusicSwitch(*this)); }
void SoundClick::OnBtnSoundClick() { Flip(*this, SoundSwitch(*this)); }
void SoundClick::OnBtnMusicClick() { Flip(*this, MusicSwitch(*this)); }

void SoundClick::Reflect(TypeBuilder<SoundClick>& t) {
  t.Required("soundImg", &SoundClick::soundImg)
      .Required("musicImg", &SoundClick::musicImg)
      .Required("imgSoundOn", &SoundClick::imgSoundOn)
      .Required("imgSoundOff", &SoundClick::imgSoundOff)
      .Required("imgMusicOn", &SoundClick::imgMusicOn)
      .Required("imgMusicOff", &SoundClick::imgMusicOff);
  t.Method("SoundInit", &SoundClick::SoundInit)
      .Method("MusicInit", &SoundClick::MusicInit)
      .Method("OnBtnSoundClick", &SoundClick::OnBtnSoundClick)
      .Method("OnBtnMusicClick", &SoundClick::OnBtnMusicClick);
}

}  // namespace sp
