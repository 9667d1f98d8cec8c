/*
 * Records playback in the engine's trace and works out from the game clock whether the clip is
 * still sounding. Play stores the start time, isPlaying compares it with the clip's length, and
 * Stop and isPlaying both depend on the flag that Play sets.
 */
#include "platform/audio/AudioSource.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {
namespace {
std::string VolumeText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
std::string ClipName(const AudioClipPtr& c) { return c ? c->name : std::string("none"); }
}  // namespace

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  // Without a clip the source stays stopped, yet the call is still traced, with "none" as the
  // clip.
  playing_ = clip != nullptr;
  startedAt_ = engine().clock().time;
  engine().trace().Emit("audio", "play " + gameObject().Path() + " " + ClipName(clip) + " volume " + VolumeText(volume) +
                                     (loop ? " loop" : ""));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
  if (!oneShot) return;
  ++oneShots_;
  engine().trace().Emit("audio", "oneshot " + gameObject().Path() + " " + oneShot->name + " volume " + VolumeText(volume));
}

void AudioSource::Stop() {
  // The flag is not cleared when a clip runs out, so a Stop after its natural end still leaves a
  // trace line.
  if (!playing_) return;
  playing_ = false;
  engine().trace().Emit("audio", "stop " + gameObject().Path());
}

void AudioSource::SetVolume(float v) {
  if (v == volume) return;
  volume = v;
  engine().trace().Emit("audio", "volume " + gameObject().Path() + " " + VolumeText(v));
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  // A clip of 2 seconds started at time 10 plays until the clock reaches 12.
  return loop || !engine().clock().Reached(startedAt_ + clip->length);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
  t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

}  // namespace sp
