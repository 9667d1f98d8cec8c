#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/timeline/TimelineList.h"
#include "platform/ui/Text.h"

namespace sp {

// Timelines count 60 frames per second.
inline constexpr double kTimelineFps = 60.0;

// A call at a frame: {"frame": 300, "target": <ref>, "method": "OpenOption", "arg": 3}.
struct TimelineMarker {
  int frame = 0;
  Binding call;
};

struct PositionKey {
  double frame = 0;
  Vector3 position;
  static void Reflect(RecordBuilder<PositionKey>& r);
};
// Local position of an object, linear between keys, held before the first and after the last.
struct PositionTrack {
  Ref<Transform> target;
  std::vector<PositionKey> keys;
  static void Reflect(RecordBuilder<PositionTrack>& r);
};

struct ActiveRange {
  double start = 0;  // frames; active while start <= frame < end
  double end = 0;
  static void Reflect(RecordBuilder<ActiveRange>& r);
};
// An object active only inside its ranges.
struct ActivationTrack {
  Ref<GameObject> target;
  std::vector<ActiveRange> ranges;
  static void Reflect(RecordBuilder<ActivationTrack>& r);
};

struct Caption {
  double start = 0;  // frames; shown while start <= frame < end
  double end = 0;
  std::string key;
  static void Reflect(RecordBuilder<Caption>& r);
};
// A label that shows a caption's localisation key while the caption lasts, and nothing between.
struct CaptionTrack {
  Ref<Text> target;
  std::vector<Caption> captions;
  static void Reflect(RecordBuilder<CaptionTrack>& r);
};

// Plays a timeline: time in seconds, markers fired as playback passes them, tracks evaluated at
// the current time. It plays by itself from 0 when its object wakes, unless playOnAwake is false,
// and holds at the end of its duration. Code may edit the lists at any time, playing or not.
class TimelinePlayer : public Component {
 public:
  static constexpr unsigned kOwnStages = StageBit(FrameStage::Timelines);

  bool playOnAwake = true;
  double duration = 0;  // seconds; 0: up to the last marker or key
  TimelineList<TimelineMarker> markers;
  TimelineList<PositionTrack> positionTracks;
  TimelineList<ActivationTrack> activationTracks;
  TimelineList<CaptionTrack> captionTracks;

  void Awake() override;
  void StageUpdate(FrameStage stage) override;

  void Play();    // from time 0
  void Pause();
  void Resume();
  void SetTime(double seconds);
  double time() const { return time_; }
  bool playing() const { return playing_; }
  bool paused() const { return started_ && !playing_; }
  double Duration() const;

  static void Reflect(TypeBuilder<TimelinePlayer>& t);

 private:
  // Fires the markers from the cursor up to `until`, in time order, stopping early when a
  // handler pauses, sets the time or replays. Returns false when it stopped early.
  bool FireMarkersUpTo(double until);
  void Evaluate();
  // Sorts the markers and keys by time, indexes the ranges and captions, and measures the content.
  // Redone whenever a list was edited.
  void Prepare();
  bool NeedsPrepare() const;
  // The text a caption with this key shows.
  const std::string& CaptionText(const std::string& key) const;
  std::array<uint64_t, 4> Versions() const;
  // The first marker (in time order) at or after `seconds` (after it, when `inclusive` is false).
  size_t CursorAt(double seconds, bool inclusive) const;
  double End() const { return duration > 0 ? duration : contentEnd_; }
  // "timeline <path> <what> <time>".
  void TraceAt(const char* what);

  double time_ = 0;
  bool started_ = false;
  bool playing_ = false;
  // Set by Play and SetTime: this frame's stage evaluates the new time as it is (firing the
  // markers exactly there) instead of advancing.
  bool holdOnce_ = false;
  bool ended_ = false;          // "end" was traced for this pass
  unsigned interruptions_ = 0;  // bumped by Play, Pause and SetTime, so a marker handler can stop an interval
  std::vector<size_t> order_;   // markers in time order
  size_t next_ = 0;             // index into order_ of the next marker to fire
  double contentEnd_ = 0;       // seconds: the last marker, key, range or caption end
  bool prepared_ = false;
  std::array<uint64_t, 4> preparedVersions_{};

  // Where each track stands, so a frame looks at the keys around the cursor, not at all of them.
  struct SortedKeys {
    std::vector<PositionKey> keys;  // by frame, ties in data order
    size_t cursor = 0;              // keys at or before the last frame evaluated
  };
  // The timeline cut where a set of spans starts or ends: inside each cut the same span, the first
  // in data order of those that cover it, shows (-1: none).
  struct SpanIndex {
    std::vector<double> bounds;
    std::vector<int> shown;  // per cut [bounds[i], bounds[i + 1])
    size_t cursor = 0;
    // Spans as (start, end) frames in data order; a span covers start <= frame < end.
    static SpanIndex Build(const std::vector<std::pair<double, double>>& spans);
    int At(double frame);
  };
  std::vector<SortedKeys> positionKeys_;
  std::vector<SpanIndex> activationSpans_, captionSpans_;
};

template <>
struct FieldCodec<TimelineMarker> {
  static void Decode(const Json& j, TimelineMarker& out, DecodeContext& ctx);
  static void Remap(TimelineMarker& marker, const CloneMap& map) { RemapRefs(marker.call, map); }
};

}  // namespace sp
