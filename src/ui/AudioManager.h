#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// Every sound of the game: cues on the effects source, music on the music source. The first copy
// to wake lives for the whole run; a later copy (a scene that carries one, loaded again) removes
// itself. Sound and music switches mute by volume only, so everything still plays.
class AudioManager : public Component {
 public:
  static inline Published<AudioManager> instance{"AudioManager.instance"};

  bool soundStatus = false;
  bool musicStatus = false;

  AudioClipPtr _clickClip;
  AudioClipPtr _winClip;
  AudioClipPtr _failClip;
  AudioClipPtr _rewardedClip;
  AudioClipPtr _homeMusicClip;
  AudioClipPtr _correctClip;
  AudioClipPtr _inCorrectClip;
  std::vector<AudioClipPtr> _gamePlayMusicClip;  // one of them plays in each level
  Ref<AudioSource> _soundSource;
  Ref<AudioSource> _musicSource;

  void Awake() override;

  void PlayClick();
  void PlayCorrect();
  void PlayInCorrect();
  void PlayWin();
  void PlayFail();
  void PlayReward();
  void PlayHomeMusic();
  void PlayGamePlayMusic();
  // Volume only: the switch and its preference stay as they are.
  void TurnSound(int _status);
  void TurnMusic(int _status);

  static void Reflect(TypeBuilder<AudioManager>& t);

 private:
  void Cue(const AudioClipPtr& clip);
  void StartMusic(const AudioClipPtr& clip);
  // Reads (or on first launch writes) a switch's preference and applies it to its source.
  bool ApplySwitch(const char* key, const Ref<AudioSource>& source);
};

}  // namespace sp
