#pragma once
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// A sound source. There is no sound device: what it plays is recorded in the trace
// ("audio play|oneshot|stop|volume <path> ...").
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  // Starts the source's clip from its beginning (also when it was already playing).
  void Play();
  // Mixes `clip` over whatever plays; leaves the source's own clip alone.
  void PlayOneShot(const AudioClipPtr& oneShot);
  void Stop();
  void SetVolume(float v);
  void SetClip(AudioClipPtr c) { clip = std::move(c); }
  // Playing the source's clip: until its length has passed, or for ever when looping.
  bool isPlaying() const;
  int oneShotCount() const { return oneShots_; }

  static void Reflect(TypeBuilder<AudioSource>& t);

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  int oneShots_ = 0;
};

}  // namespace sp
