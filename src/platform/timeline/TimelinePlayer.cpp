#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {
namespace {

// Time advances by adding frame steps, so a marker's instant may be reached a hair early or late.
constexpr double kTimeSlack = 1e-9;   // seconds
constexpr double kFrameSlack = 1e-6;  // timeline frames

double MarkerTime(const TimelineMarker& m) { return m.frame / kTimelineFps; }

std::string Seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

// Seconds up to the last marker, key, range end or caption end.
double ContentEnd(const TimelinePlayer& p) {
  double frames = 0;
  for (const auto& m : p.markers) frames = std::max(frames, static_cast<double>(m.frame));
  for (const auto& t : p.positionTracks)
    for (const auto& k : t.keys) frames = std::max(frames, k.frame);
  for (const auto& t : p.activationTracks)
    for (const auto& r : t.ranges) frames = std::max(frames, r.end);
  for (const auto& t : p.captionTracks)
    for (const auto& c : t.captions) frames = std::max(frames, c.end);
  return frames / kTimelineFps;
}

Vector3 PositionAt(const std::vector<PositionKey>& keys, double frame) {
  // The last key at or before the frame and the first after it; keys need not be sorted.
  const PositionKey* before = nullptr;
  const PositionKey* after = nullptr;
  for (const auto& k : keys) {
    if (k.frame <= frame + kFrameSlack) {
      if (!before || k.frame >= before->frame) before = &k;
    } else if (!after || k.frame < after->frame) {
      after = &k;
    }
  }
  if (!before) return after->position;
  if (!after) return before->position;
  const double u = std::clamp((frame - before->frame) / (after->frame - before->frame), 0.0, 1.0);
  return before->position + (after->position - before->position) * static_cast<float>(u);
}

}  // namespace

void PositionKey::Reflect(RecordBuilder<PositionKey>& r) {
  r.Field("frame", &PositionKey::frame).Field("position", &PositionKey::position);
}
void PositionTrack::Reflect(RecordBuilder<PositionTrack>& r) {
  r.Field("target", &PositionTrack::target).Field("keys", &PositionTrack::keys);
}
void ActiveRange::Reflect(RecordBuilder<ActiveRange>& r) {
  r.Field("start", &ActiveRange::start).Field("end", &ActiveRange::end);
}
void ActivationTrack::Reflect(RecordBuilder<ActivationTrack>& r) {
  r.Field("target", &ActivationTrack::target).Field("ranges", &ActivationTrack::ranges);
}
void Caption::Reflect(RecordBuilder<Caption>& r) {
  r.Field("start", &Caption::start).Field("end", &Caption::end).Field("key", &Caption::key);
}
void CaptionTrack::Reflect(RecordBuilder<CaptionTrack>& r) {
  r.Field("target", &CaptionTrack::target).Field("captions", &CaptionTrack::captions);
}

void FieldCodec<TimelineMarker>::Decode(const Json& j, TimelineMarker& out, DecodeContext& ctx) {
  Expect(j.is_object(), j, "an object with frame, target and method", ctx);
  for (const auto& [key, value] : j.items())
    if (key != "frame" && key != "target" && key != "method" && key != "arg") {
      auto scope = ctx.At(key);
      ctx.Fail("unknown member \"" + key + "\"");
    }
  if (!j.contains("frame")) ctx.Fail("missing \"frame\"");
  {
    auto scope = ctx.At("frame");
    DecodeField(j["frame"], out.frame, ctx);
    if (out.frame < 0) ctx.Fail("a marker's frame is 0 or more");
  }
  DecodeBinding(j, out.call, ctx);
}

void TimelinePlayer::Reflect(TypeBuilder<TimelinePlayer>& t) {
  t.Field("playOnAwake", &TimelinePlayer::playOnAwake)
      .Field("duration", &TimelinePlayer::duration)
      .Field("markers", &TimelinePlayer::markers)
      .Field("positionTracks", &TimelinePlayer::positionTracks)
      .Field("activationTracks", &TimelinePlayer::activationTracks)
      .Field("captionTracks", &TimelinePlayer::captionTracks)
      .Method("Play", &TimelinePlayer::Play)
      .Method("Pause", &TimelinePlayer::Pause)
      .Method("Resume", &TimelinePlayer::Resume);
}

double TimelinePlayer::Duration() const { return duration > 0 ? duration : ContentEnd(*this); }

void TimelinePlayer::Awake() {
  if (playOnAwake) Play();
}

void TimelinePlayer::Play() {
  Prepare();
  started_ = true;
  playing_ = true;
  time_ = 0;
  next_ = 0;
  holdOnce_ = true;
  ended_ = false;
  ++interruptions_;
}

void TimelinePlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  ++interruptions_;
  TraceAt("pause at");
}

void TimelinePlayer::Resume() {
  if (playing_) return;
  if (!started_ && NeedsPrepare()) {
    // Never played nor set: start from the current time, markers there included.
    Prepare();
    next_ = CursorAt(time_, true);
  }
  started_ = true;
  playing_ = true;
  TraceAt("resume at");
}

void TimelinePlayer::SetTime(double seconds) {
  if (NeedsPrepare()) Prepare();
  time_ = seconds > 0 ? std::min(seconds, End()) : 0;  // also catches NaN
  next_ = CursorAt(time_, true);
  holdOnce_ = true;
  ended_ = false;
  ++interruptions_;
  TraceAt("time");
  Evaluate();
}

void TimelinePlayer::TimelineUpdate() {
  if (!playing_) return;
  if (NeedsPrepare()) {
    // The lists were changed by code while playing; keep the place in time.
    Prepare();
    next_ = CursorAt(time_, holdOnce_);
  }
  bool completed = false;
  if (holdOnce_) {
    holdOnce_ = false;
    completed = FireMarkersUpTo(time_);
  } else {
    const double end = End();
    double to = time_ + engine().clock().deltaTime;
    if (to + kTimeSlack >= end) to = end;
    completed = FireMarkersUpTo(to);
    if (completed) time_ = to;
  }
  Evaluate();
  if (completed && playing_ && !ended_ && time_ + kTimeSlack >= End()) {
    ended_ = true;
    TraceAt("end at");
  }
}

bool TimelinePlayer::FireMarkersUpTo(double until) {
  const unsigned before = interruptions_;
  while (next_ < order_.size()) {
    const TimelineMarker& m = markers[order_[next_]];
    const double at = MarkerTime(m);
    if (at > until + kTimeSlack) break;
    ++next_;
    // The handler sees its marker's time, and a pause inside it leaves the player there.
    time_ = std::max(time_, at);
    // A copy: the handler may change the marker list under us.
    const Binding call = m.call;
    engine().Call(call);
    if (interruptions_ != before || NeedsPrepare() || !gameObject().activeInHierarchy()) return false;
  }
  return true;
}

void TimelinePlayer::Evaluate() {
  const double frame = time_ * kTimelineFps;
  const double nudged = frame + kFrameSlack;
  for (const auto& track : positionTracks) {
    Transform* target = track.target.get();
    if (!target || track.keys.empty()) continue;
    target->SetLocalPosition(PositionAt(track.keys, frame));
  }
  for (const auto& track : activationTracks) {
    GameObject* target = track.target.get();
    if (!target) continue;
    const bool on = std::any_of(track.ranges.begin(), track.ranges.end(),
                                [&](const ActiveRange& r) { return r.start <= nudged && nudged < r.end; });
    if (target->activeSelf() != on) target->SetActive(on);
  }
  const std::string none;
  for (const auto& track : captionTracks) {
    Text* label = track.target.get();
    if (!label) continue;
    auto it = std::find_if(track.captions.begin(), track.captions.end(),
                           [&](const Caption& c) { return c.start <= nudged && nudged < c.end; });
    const std::string& wanted = it == track.captions.end() ? none : it->key;
    if (label->text() != wanted) label->SetText(wanted);
  }
}

bool TimelinePlayer::NeedsPrepare() const {
  return !prepared_ || preparedSizes_ != Sizes();
}

std::array<size_t, 4> TimelinePlayer::Sizes() const {
  return {markers.size(), positionTracks.size(), activationTracks.size(), captionTracks.size()};
}

void TimelinePlayer::Prepare() {
  order_.resize(markers.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return markers[a].frame < markers[b].frame; });
  contentEnd_ = ContentEnd(*this);
  preparedSizes_ = Sizes();
  prepared_ = true;
}

size_t TimelinePlayer::CursorAt(double seconds, bool inclusive) const {
  auto it = std::partition_point(order_.begin(), order_.end(), [&](size_t i) {
    const double at = MarkerTime(markers[i]);
    return inclusive ? at < seconds - kTimeSlack : at <= seconds + kTimeSlack;
  });
  return static_cast<size_t>(it - order_.begin());
}

void TimelinePlayer::TraceAt(const char* what) {
  Trace& trace = engine().trace();
  if (!trace.Enabled("timeline")) return;
  trace.Emit("timeline", gameObject().Path() + " " + what + " " + Seconds(time_));
}

}  // namespace sp
