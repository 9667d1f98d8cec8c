/*
 * Turns a running time into effects on the scene: calls at marker frames, positions, active flags
 * and caption text. Prepare builds sorted copies and indexes from the four lists, and the list
 * versions tell when these are out of date. While playing, StageUpdate works out how far time
 * goes, FireMarkersUpTo makes the calls on the way, and Evaluate then sets the track targets from
 * time_. A handler may call back into Play, Pause or SetTime; these bump interruptions_, which
 * ends the running interval early.
 */
#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/localisation/Localisation.h"

namespace sp {
namespace {

// Time advances by adding frame steps, so a marker's instant may be reached a hair early or late.
constexpr double kTimeSlack = 1e-9;   // seconds
// Wider than kTimeSlack, which is 6e-8 frames, so a marker let through a hair early finds the
// tracks already switched at that frame.
constexpr double kFrameSlack = 1e-6;  // timeline frames

double MarkerTime(const TimelineMarker& m) { return m.frame / kTimelineFps; }

std::string Seconds(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

// Seconds up to the last marker, key, range end or caption end.
double ContentEnd(const TimelinePlayer& p) {
  // Starting from 0 makes empty content end at 0. With a last marker at 300 and a range ending at
  // 450 the result is 7.5 seconds.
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

// How many of `sorted` (ascending by `key`) lie at or below x, moving `cursor` on from where the
// last look left it: playing forward costs a step or two a frame.
template <class T, class Key>
size_t CountAtOrBelow(const std::vector<T>& sorted, double x, size_t& cursor, Key key) {
  while (cursor < sorted.size() && key(sorted[cursor]) <= x) ++cursor;
  while (cursor > 0 && key(sorted[cursor - 1]) > x) --cursor;
  // Both loops are needed: time can also jump back, and the second one then walks the cursor down.
  return cursor;
}

// Linear between the last key at or before the frame and the first after it; held outside.
Vector3 Interpolate(const std::vector<PositionKey>& keys, size_t atOrBefore, double frame) {
  // Needs at least one key; Evaluate skips tracks without any.
  if (atOrBefore == 0) return keys.front().position;
  const PositionKey& before = keys[atOrBefore - 1];
  if (atOrBefore == keys.size()) return before.position;
  const PositionKey& after = keys[atOrBefore];
  // The divisor is above 0, as `after` lies past the nudged frame and `before` does not. The nudge
  // can pick a key slightly ahead of `frame`, and the clamp then holds u at 0. Between keys at 10
  // and 20, frame 15 gives 0.5.
  const double u = std::clamp((frame - before.frame) / (after.frame - before.frame), 0.0, 1.0);
  return before.position + (after.position - before.position) * static_cast<float>(u);
}

// Span i belongs to item i, which lets Evaluate use a span number as a caption index.
template <class T>
std::vector<std::pair<double, double>> SpansOf(const std::vector<T>& items) {
  std::vector<std::pair<double, double>> spans;
  for (const auto& item : items) spans.emplace_back(item.start, item.end);
  return spans;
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
  // The binding's members sit beside "frame" in the same object, so the whole object is passed on.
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

// Measures the lists afresh on each call, so it is right even before Prepare; End() uses the
// cached value instead.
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
  // The next stage stays at time 0 and fires the markers on frame 0 before time moves.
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
  // Markers exactly at the new time are still to fire, at the next stage that runs while playing.
  next_ = CursorAt(time_, true);
  holdOnce_ = true;
  ended_ = false;
  ++interruptions_;
  TraceAt("time");
  // Sets the tracks at once, so a paused player shows the new time too.
  Evaluate();
}

void TimelinePlayer::StageUpdate(FrameStage) {
  if (!playing_) return;
  if (NeedsPrepare()) {
    // The lists were changed by code while playing; keep the place in time.
    Prepare();
    // With a hold pending, markers at time_ have not fired and are included; otherwise the cursor
    // goes past them so that none fires twice.
    next_ = CursorAt(time_, holdOnce_);
  }
  bool completed = false;
  if (holdOnce_) {
    // Cleared before the markers fire, because a handler that calls Play or SetTime sets it again
    // for the next stage.
    holdOnce_ = false;
    completed = FireMarkersUpTo(time_);
  } else {
    const double end = End();
    double to = time_ + engine().clock().deltaTime;
    // Stops at the end exactly: at 7.49 with a step of 0.02 and an end of 7.5, `to` becomes 7.5.
    // Later stages stay there, with playing_ still true.
    if (to + kTimeSlack >= end) to = end;
    completed = FireMarkersUpTo(to);
    // After an interruption time_ is left as the marker or its handler set it.
    if (completed) time_ = to;
  }
  Evaluate();
  // ended_ keeps the held end from being traced again every frame; Play and SetTime clear it.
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
    // Moved on before the call, so that a handler's Play or SetTime can place the cursor without
    // it being changed afterwards.
    ++next_;
    // The handler sees its marker's time, and a pause inside it leaves the player there.
    time_ = std::max(time_, at);
    // A copy: the handler may change the marker list under us.
    const Binding call = m.call;
    engine().Call(call);
    // An edited list makes order_ stale, so the loop must not read it again.
    if (interruptions_ != before || NeedsPrepare() || !gameObject().activeInHierarchy()) return false;
  }
  return true;
}

void TimelinePlayer::Evaluate() {
  const double frame = time_ * kTimelineFps;
  // The nudged frame picks the key or span, so 5.9999999 counts as 6; interpolation uses the plain
  // frame.
  const double nudged = frame + kFrameSlack;
  for (size_t i = 0; i < positionTracks.size(); ++i) {
    Transform* target = positionTracks[i].target.get();
    SortedKeys& sorted = positionKeys_[i];
    if (!target || sorted.keys.empty()) continue;
    const size_t n = CountAtOrBelow(sorted.keys, nudged, sorted.cursor, [](const PositionKey& k) { return k.frame; });
    target->SetLocalPosition(Interpolate(sorted.keys, n, frame));
  }
  for (size_t i = 0; i < activationTracks.size(); ++i) {
    GameObject* target = activationTracks[i].target.get();
    if (!target) continue;
    // A track without ranges gives -1 and so keeps its target inactive.
    const bool on = activationSpans_[i].At(nudged) >= 0;
    if (target->activeSelf() != on) target->SetActive(on);
  }
  // Declared outside the loop because `wanted` may refer to it.
  const std::string none;
  for (size_t i = 0; i < captionTracks.size(); ++i) {
    const CaptionTrack& track = captionTracks[i];
    Text* label = track.target.get();
    if (!label) continue;
    const int shown = captionSpans_[i].At(nudged);
    const std::string& wanted = shown < 0 ? none : CaptionText(track.captions[static_cast<size_t>(shown)].key);
    if (label->text() != wanted) label->SetText(wanted);
  }
}

// A caption shows its key's text in the current language; the start-up check has made sure the
// table holds every caption key, so the key itself shows only in runs without the service.
const std::string& TimelinePlayer::CaptionText(const std::string& key) const {
  if (const Localisation* service = engine().localisation())
    if (const std::string* text = service->Find(key)) return *text;
  // Returns a reference to the argument, so callers must pass a string that outlives the result,
  // not a temporary.
  return key;
}

// The flag is needed as well: lists never edited have version 0, which equals the initial
// preparedVersions_. A change of duration needs no preparing, since End() reads it directly.
bool TimelinePlayer::NeedsPrepare() const { return !prepared_ || preparedVersions_ != Versions(); }

std::array<uint64_t, 4> TimelinePlayer::Versions() const {
  return {markers.version(), positionTracks.version(), activationTracks.version(), captionTracks.version()};
}

// Leaves time_ and next_ alone. The order may have changed, so each caller places next_ again.
void TimelinePlayer::Prepare() {
  order_.resize(markers.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Sorts indexes and leaves the list as it is, since an edit would bump its version. Being
  // stable, it fires markers on one frame in data order.
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return markers[a].frame < markers[b].frame; });
  positionKeys_.clear();
  for (const auto& track : positionTracks) {
    SortedKeys sorted{track.keys};
    // With two keys on one frame, motion leads to the first in data order and goes on from the
    // last, which makes a jump.
    std::stable_sort(sorted.keys.begin(), sorted.keys.end(),
                     [](const PositionKey& a, const PositionKey& b) { return a.frame < b.frame; });
    positionKeys_.push_back(std::move(sorted));
  }
  activationSpans_.clear();
  for (const auto& track : activationTracks) activationSpans_.push_back(SpanIndex::Build(SpansOf(track.ranges)));
  captionSpans_.clear();
  for (const auto& track : captionTracks) captionSpans_.push_back(SpanIndex::Build(SpansOf(track.captions)));
  contentEnd_ = ContentEnd(*this);
  preparedVersions_ = Versions();
  prepared_ = true;
}

// Spans (0, 10) and (5, 15) give the bounds 0, 5, 10, 15 and the shown spans 0, 0, 1: where both
// cover, the earlier in data order wins. Empty and reversed spans are left out, but the others
// keep their original numbers.
TimelinePlayer::SpanIndex TimelinePlayer::SpanIndex::Build(const std::vector<std::pair<double, double>>& spans) {
  SpanIndex index;
  std::vector<int> live;  // spans that can cover anything, in data order
  for (size_t i = 0; i < spans.size(); ++i)
    if (spans[i].first < spans[i].second) {
      live.push_back(static_cast<int>(i));
      index.bounds.push_back(spans[i].first);
      index.bounds.push_back(spans[i].second);
    }
  std::sort(index.bounds.begin(), index.bounds.end());
  index.bounds.erase(std::unique(index.bounds.begin(), index.bounds.end()), index.bounds.end());
  // Sweep the cuts in order, keeping the covering spans by data order.
  std::vector<int> byStart = live, byEnd = live;
  std::sort(byStart.begin(), byStart.end(), [&](int a, int b) { return spans[a].first < spans[b].first; });
  std::sort(byEnd.begin(), byEnd.end(), [&](int a, int b) { return spans[a].second < spans[b].second; });
  std::set<int> covering;
  size_t s = 0, e = 0;
  // The last bound opens no cut. Writing the test as cut + 1 also avoids wrapping below zero when
  // there are no bounds.
  for (size_t cut = 0; cut + 1 < index.bounds.size(); ++cut) {
    const double at = index.bounds[cut];
    // An end equal to the cut's start is removed, because a span does not cover its end frame.
    for (; e < byEnd.size() && spans[byEnd[e]].second <= at; ++e) covering.erase(byEnd[e]);
    for (; s < byStart.size() && spans[byStart[s]].first <= at; ++s)
      if (spans[byStart[s]].second > at) covering.insert(byStart[s]);
    // The set is ordered, so its first element is the lowest data index.
    index.shown.push_back(covering.empty() ? -1 : *covering.begin());
  }
  return index;
}

int TimelinePlayer::SpanIndex::At(double frame) {
  const size_t n = CountAtOrBelow(bounds, frame, cursor, [](double b) { return b; });
  // Outside the first and last bound nothing shows. For the bounds 0, 5, 10, 15, frame 7 counts 2
  // bounds and reads shown[1], while frame 15 counts all 4 and gives -1.
  return n == 0 || n >= bounds.size() ? -1 : shown[n - 1];
}

// Needs order_ sorted. For markers at frames 0, 90, 90 and 300, 1.5 seconds gives 1 when inclusive
// and 3 when not. The slack treats a marker within a hair of `seconds` as being at it.
size_t TimelinePlayer::CursorAt(double seconds, bool inclusive) const {
  auto it = std::partition_point(order_.begin(), order_.end(), [&](size_t i) {
    const double at = MarkerTime(markers[i]);
    return inclusive ? at < seconds - kTimeSlack : at <= seconds + kTimeSlack;
  });
  return static_cast<size_t>(it - order_.begin());
}

void TimelinePlayer::TraceAt(const char* what) {
  Trace& trace = engine().trace();
  // Checked first, so the path and time strings are not built when the channel is off.
  if (!trace.Enabled("timeline")) return;
  trace.Emit("timeline", gameObject().Path() + " " + what + " " + Seconds(time_));
}

}  // namespace sp
