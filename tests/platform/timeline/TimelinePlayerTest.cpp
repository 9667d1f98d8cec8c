/*
 * Runs TimelinePlayer inside a real Engine: scenes are written as JSON to a temporary directory,
 * loaded, and stepped one engine frame at a time. Markers call a Recorder component that notes
 * what fired and when, while the fixture collects the engine's trace lines, so both the calls and
 * the reported transitions can be checked. Start builds the engine and runs frame 0, so it has to
 * come before Steps, player() or hits(). Two frame counts are in play: engine frames, and timeline
 * frames of 1/60 second. They advance together at the default step, and a larger dt makes one
 * engine frame span many timeline frames.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

// A marker target that notes each call with the engine frame it came in, and can move the
// player it is pointed at.
class Recorder : public Component {
 public:
  Ref<TimelinePlayer> player;
  // One entry per call, in call order, as "id@engineFrame": "30@1" means Hit(30) ran during engine
  // frame 1.
  std::vector<std::string> hits;

  void Hit(int id) { hits.push_back(std::to_string(id) + "@" + std::to_string(engine().clock().frameCount)); }
  // Sets the player's time to a timeline frame.
  void Jump(int frame) {
    // Logged with a negative id so that a jump stands apart from a plain Hit: Jump(50) in frame 1
    // leaves "-50@1". It is noted before the time changes.
    Hit(-frame);
    // The reference is resolved on each call and may be empty, as a Recorder can be placed in a
    // scene without a "player" field.
    if (auto* p = player.get()) p->SetTime(frame / kTimelineFps);
  }

  // These strings are the names scene data uses: "player" as a field of the component, "Hit" and
  // "Jump" as a marker's "method". Renaming one here breaks the JSON built below.
  static void Reflect(TypeBuilder<Recorder>& t) {
    t.Field("player", &Recorder::player).Method("Hit", &Recorder::Hit).Method("Jump", &Recorder::Jump);
  }
};

// Builds the JSON of one marker. A null arg leaves the "arg" member out altogether, which is how
// the data test produces a missing argument; an arg of 0 is not null and is written.
Json Marker(int frame, const std::string& method, Json arg = nullptr, const std::string& target = "Rec") {
  Json m = {{"frame", frame}, {"target", {{"ref", target}}}, {"method", method}};
  if (!arg.is_null()) m["arg"] = std::move(arg);
  return m;
}

// One scene, "Main": a player object "Player" with the given TimelinePlayer fields, a "Rec"
// object with a Recorder pointed at it, and whatever extra objects a test adds.
class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest() {
    std::string pattern = (fs::temp_directory_path() / "storypick-timeline-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
    // finished name is read back from pattern afterwards. Each fixture thus gets its own
    // directory.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    Write("build.json", Json{{"scenes", {"Main"}}});
    RegisterPlatformTypes(registry_);
    // The registered name must match the "type" that Scene writes for the "Rec" object.
    registry_.Add<Recorder>("Recorder");
  }
  ~TimelineTest() override {
    // The engine goes first because its trace callback appends to trace_. That member is declared
    // after engine_, so by default it would be destroyed while the engine still existed.
    engine_.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor,
    // where an escaping exception would end the program.
    fs::remove_all(dir_, ignored);
  }

  void Write(const std::string& name, const Json& j) { std::ofstream(dir_ / name) << j.dump(2); }

  // Takes the player fields by value, so adding "type" does not touch the caller's JSON. "Player"
  // must stay the first object with the player as its first component: the bad data test expects
  // errors under $.objects[0].components[0]. Extra objects go after the two fixed ones.
  Json Scene(Json player, Json extra = Json::array()) {
    player["type"] = "TimelinePlayer";
    Json objects = {
        {{"name", "Player"}, {"components", {player}}},
        {{"name", "Rec"}, {"components", {{{"type", "Recorder"}, {"player", {{"ref", "Player"}}}}}}},
    };
    for (auto& o : extra) objects.push_back(o);
    return Json{{"objects", objects}};
  }

  // Builds the engine over the scene and runs frame 0.
  void Start(const Json& player, Json extra = Json::array(), double dt = 1.0 / 60) {
    // The file has to be on disk before LoadScene asks for it. A second Start in the same test
    // overwrites it and replaces the engine.
    Write("scenes/Main.json", Scene(player, std::move(extra)));
    engine_ = std::make_unique<Engine>(EngineOptions{dir_.string(), dt}, registry_, prefs_);
    // Hooked up before the load so that lines from frame 0 are captured too, such as the first
    // track states.
    engine_->trace().SetOutput([this](const std::string& line) { trace_.push_back(line); });
    engine_->LoadScene("Main");
    engine_->Step();
    // A fatal assertion in a helper returns only from the helper, so the calling test still runs
    // on after a failure here.
    ASSERT_NE(player_(), nullptr) << "scene did not load";
  }

  // After Start has run frame 0, Steps(n) runs engine frames 1 to n; a later call continues the
  // count.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  // Returns null when the object or component is absent, which lets Start test for it. player()
  // and hits() dereference without a check and rely on Start having succeeded.
  TimelinePlayer* player_() const {
    GameObject* go = engine_->Find("Player");
    return go ? go->GetComponent<TimelinePlayer>() : nullptr;
  }
  TimelinePlayer& player() const { return *player_(); }
  const std::vector<std::string>& hits() const { return engine_->Find("Rec")->GetComponent<Recorder>()->hits; }
  // Trace lines of a category, without the time stamp's "t=" part but with the frame.
  std::vector<std::string> Lines(const std::string& category) const {
    std::vector<std::string> out;
    for (const auto& line : trace_) {
      const auto f = line.find(" f=");
      // Skips the space before "f=", so the kept text begins with the frame, as in "f=3 timeline
      // Player end at 1.017".
      const auto rest = line.substr(f + 1);
      const auto space = rest.find(' ');
      // Compares the word after the frame together with its trailing space, so a category that
      // merely begins with the same letters does not match.
      if (rest.compare(space + 1, category.size() + 1, category + " ") == 0) out.push_back(rest);
    }
    return out;
  }

  fs::path dir_;
  TypeRegistry registry_;
  MemoryPreferenceStore prefs_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> trace_;
};

// ------------------------------------------------------------------ markers

TEST_F(TimelineTest, MarkersFireInTimeOrderAcrossOneBigStep) {
  // Out of data order, two on one frame: half a second a step spans 30 timeline frames.
  Start({{"markers",
          {Marker(40, "Hit", 40), Marker(10, "Hit", 101), Marker(30, "Hit", 30), Marker(10, "Hit", 102),
           Marker(0, "Hit", 0), Marker(61, "Hit", 61)}}},
        Json::array(), 0.5);
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@0"}));  // frame 0 holds at time 0
  Steps(1);                                              // (0, 30]
  // The interval is open at its start and closed at its end, so 0 does not fire again and 30 does.
  // Markers 101 and 102 share frame 10 and keep their data order.
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@0", "101@1", "102@1", "30@1"}));
  Steps(3);  // (30, 60], then (60, 61] where the timeline ends, then held
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@0", "101@1", "102@1", "30@1", "40@2", "61@3"}));
  // With no duration set, the last marker ends the timeline, so the third half second step stops
  // at 61/60 and not at 90/60.
  EXPECT_DOUBLE_EQ(player().time(), 61 / 60.0);
  EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{"f=3 timeline Player end at 1.017"}));
}

TEST_F(TimelineTest, EachMarkerFiresOnItsOwnFrameOverALongPlay) {
  // Time advances by adding steps of 1/60, which rounds below n/60 on many frames.
  Json markers = Json::array();
  std::vector<std::string> expected;
  for (int frame = 1; frame <= 240; ++frame) {
    markers.push_back(Marker(frame, "Hit", frame));
    expected.push_back(std::to_string(frame) + "@" + std::to_string(frame));
  }
  Start({{"markers", markers}});
  // Twenty steps more than there are markers, so a repeated call after the end would show up in
  // hits().
  Steps(260);
  EXPECT_EQ(hits(), expected);
}

TEST_F(TimelineTest, MarkerAtStartFiresInTheFirstStageAfterPlay) {
  // Without playOnAwake the steps before Play must leave even the marker at 0 unfired.
  Start({{"playOnAwake", false}, {"markers", {Marker(0, "Hit", 0), Marker(1, "Hit", 1)}}});
  Steps(3);
  EXPECT_TRUE(hits().empty());
  EXPECT_FALSE(player().playing());
  player().Play();
  Steps(1);  // frame 4 holds at 0
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@4"}));
  Steps(1);
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@4", "1@5"}));
  // Replaying starts over, the first marker included.
  player().Play();
  // The last marker at 1 was also the end of the timeline, so this Play restarts from a finished
  // state: frame 6 holds at 0 and frame 7 reaches 1.
  Steps(2);
  EXPECT_EQ(hits(), (std::vector<std::string>{"0@4", "1@5", "0@6", "1@7"}));
}

TEST_F(TimelineTest, SetTimeFiresTheMarkersExactlyThereThenPlaysOn) {
  Start({{"markers", {Marker(29, "Hit", 29), Marker(30, "Hit", 30), Marker(30, "Hit", 300), Marker(31, "Hit", 31),
                      Marker(90, "Hit", 90)}}});
  player().SetTime(0.5);
  // Stamped f=0 because no step has run since Start; the new time is traced at the call itself.
  EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{"f=0 timeline Player time 0.500"}));
  Steps(1);  // holds at 0.5
  // Marker 29 lies behind the new time and is passed over. Both markers at 30 fire, although the
  // step does not advance the time.
  EXPECT_EQ(hits(), (std::vector<std::string>{"30@1", "300@1"}));
  Steps(1);
  EXPECT_EQ(hits(), (std::vector<std::string>{"30@1", "300@1", "31@2"}));
  EXPECT_DOUBLE_EQ(player().time(), 31 / 60.0);
}

TEST_F(TimelineTest, TimeSetWhilePausedStandsUntilResume) {
  Start({{"markers", {Marker(10, "Hit", 10), Marker(40, "Hit", 40), Marker(41, "Hit", 41)}}});
  player().Pause();
  player().SetTime(40 / 60.0);
  Steps(5);
  EXPECT_TRUE(hits().empty());
  EXPECT_TRUE(player().paused());
  EXPECT_DOUBLE_EQ(player().time(), 40 / 60.0);
  player().Resume();
  Steps(2);
  // Frames 1 to 5 ran while paused. Frame 6 holds at 40 and fires the marker there, just as after
  // SetTime during play, and frame 7 moves on to 41, the end.
  EXPECT_EQ(hits(), (std::vector<std::string>{"40@6", "41@7"}));
  EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{"f=0 timeline Player pause at 0.000",
                                                         "f=0 timeline Player time 0.667",
                                                         "f=5 timeline Player resume at 0.667",
                                                         "f=7 timeline Player end at 0.683"}));
}

TEST_F(TimelineTest, PauseInAHandlerEndsTheIntervalAndResumeLosesNothing) {
  // The pause sits between two markers of its own frame: the one after it must wait for Resume.
  Json pause = {{"frame", 10}, {"target", {{"ref", "Player"}}}, {"method", "Pause"}};
  // The half second step wants to cover (0, 30] at once, so the pause at 10 cuts it short with the
  // second marker of frame 10 and the one at 20 still due.
  Start({{"markers", {Marker(5, "Hit", 5), Marker(10, "Hit", 10), pause, Marker(10, "Hit", 100), Marker(20, "Hit", 20),
                      Marker(45, "Hit", 45)}}},
        Json::array(), 0.5);
  Steps(1);  // (0, 30] stops at the pause
  EXPECT_EQ(hits(), (std::vector<std::string>{"5@1", "10@1"}));
  EXPECT_TRUE(player().paused());
  // The time stays at the pausing marker, 10/60, and does not run on to the 30/60 the step was
  // heading for.
  EXPECT_DOUBLE_EQ(player().time(), 10 / 60.0);
  Steps(3);
  EXPECT_EQ(hits().size(), 2u);
  player().Resume();
  Steps(1);  // (10, 40]
  // The marker 100 is still pending at the play head, so it fires first after Resume even though
  // the interval is otherwise open at 10. The step then covers 30 frames from there, up to 40.
  EXPECT_EQ(hits(), (std::vector<std::string>{"5@1", "10@1", "100@5", "20@5"}));
  Steps(3);
  EXPECT_EQ(hits(), (std::vector<std::string>{"5@1", "10@1", "100@5", "20@5", "45@6"}));
  EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{"f=1 timeline Player pause at 0.167",
                                                         "f=4 timeline Player resume at 0.167",
                                                         "f=6 timeline Player end at 0.750"}));
}

TEST_F(TimelineTest, SetTimeInAHandlerSkipsTheRestOfTheInterval) {
  // Jump at 10 to 50: the marker at 20 is passed over, the one at 50 fires in the next stage.
  Start({{"markers", {Marker(10, "Jump", 50), Marker(20, "Hit", 20), Marker(50, "Hit", 50), Marker(55, "Hit", 55)}}},
        Json::array(), 0.5);
  Steps(1);
  EXPECT_EQ(hits(), (std::vector<std::string>{"-50@1"}));
  EXPECT_DOUBLE_EQ(player().time(), 50 / 60.0);
  Steps(1);
  EXPECT_EQ(hits(), (std::vector<std::string>{"-50@1", "50@2"}));
  Steps(1);
  // Frame 2 only held at 50, so 55 is first reached in frame 3. That is also the last marker, so
  // the timeline ends at 55/60.
  EXPECT_EQ(hits(), (std::vector<std::string>{"-50@1", "50@2", "55@3"}));
  EXPECT_EQ(Lines("timeline"),
            (std::vector<std::string>{"f=1 timeline Player time 0.833", "f=3 timeline Player end at 0.917"}));
}

TEST_F(TimelineTest, AListEditedAfterPlayBeganPlaysOnFromThePlayHead) {
  // Edited at frame 5; markers ahead of the play head then fire where they stand, those behind do not.
  struct Case {
    const char* name;
    std::function<void(TimelineList<TimelineMarker>&)> edit;
    std::vector<std::string> hits;
    std::string end;
  };
  // Changes only the frame and leaves the argument alone, so a hit such as "10@30" reads as the
  // marker first placed at 10, firing at 30.
  const auto moved = [](size_t i, int frame) {
    return [i, frame](TimelineList<TimelineMarker>& m) { m.Edit(i, [&](TimelineMarker& marker) { marker.frame = frame; }); };
  };
  // The copy keeps the target and method of the first marker. Its argument is changed along with
  // its frame, so that its hit can be told from the original's.
  const auto copyOfFirstAt = [](int frame) {
    return [frame](TimelineList<TimelineMarker>& m) {
      TimelineMarker extra = m[0];
      extra.frame = frame;
      extra.call.arg = frame;
      m.Add(std::move(extra));
    };
  };
  // At one timeline frame per step the number after @ is also the timeline frame. A marker moved
  // to 5, exactly at the play head, does not fire, since that frame has been handled. The end
  // follows the edited content: moving the first marker to 50 pushes it from 40/60 to 50/60, or
  // 0.833.
  const Case cases[] = {
      {"a frame moved later", moved(0, 30), {"20@20", "10@30", "40@40"}, "f=40 timeline Player end at 0.667"},
      {"a frame moved earlier, still ahead", moved(2, 15), {"10@10", "40@15", "20@20"}, "f=20 timeline Player end at 0.333"},
      {"a frame moved behind the play head", moved(2, 3), {"10@10", "20@20"}, "f=20 timeline Player end at 0.333"},
      {"a frame moved to the play head", moved(1, 5), {"10@10", "40@40"}, "f=40 timeline Player end at 0.667"},
      {"a frame moved past the end", moved(0, 50), {"20@20", "40@40", "10@50"}, "f=50 timeline Player end at 0.833"},
      {"a marker added", copyOfFirstAt(12), {"10@10", "12@12", "20@20", "40@40"}, "f=40 timeline Player end at 0.667"},
      {"a marker removed", [](TimelineList<TimelineMarker>& m) { m.Remove(1); }, {"10@10", "40@40"},
       "f=40 timeline Player end at 0.667"},
      {"every marker moved", [](TimelineList<TimelineMarker>& m) { m.EditAll([](TimelineMarker& marker) { marker.frame += 1; }); },
       {"10@11", "20@21", "40@41"}, "f=41 timeline Player end at 0.683"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine_.reset();
    // Lines reads everything collected so far, so the end line of the previous case would
    // otherwise be counted in this one.
    trace_.clear();
    Start({{"markers", {Marker(10, "Hit", 10), Marker(20, "Hit", 20), Marker(40, "Hit", 40)}}});
    Steps(5);
    c.edit(player().markers);
    Steps(60);
    EXPECT_EQ(hits(), c.hits);
    EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{c.end}));
  }
}

TEST_F(TimelineTest, AKeyEditedWhilePlayingMovesItsTargetFromThen) {
  const Json track = {{"target", {{"ref", "Rec"}}},
                      {"keys", {{{"frame", 0}, {"position", {0, 0, 0}}}, {{"frame", 60}, {"position", {6, 0, 0}}}}}};
  Start({{"positionTracks", {track}}});
  Steps(10);
  Transform& target = engine_->Find("Rec")->transform();
  EXPECT_NEAR(target.localPosition().x, 1, 1e-4);
  // The edit goes through Edit on the track list while the timeline is at frame 10. The x value
  // was 6 * 10/60 = 1; ten frames later the new key gives 12 * 20/60 = 4.
  player().positionTracks.Edit(0, [](PositionTrack& t) { t.keys[1].position = {12, 0, 0}; });
  Steps(10);
  EXPECT_NEAR(target.localPosition().x, 4, 1e-4);
}

TEST_F(TimelineTest, MarkerOfADestroyedTargetIsSkippedAndPlayGoesOn) {
  Json gone = {{"name", "Gone"}, {"components", {{{"type", "Recorder"}}}}};
  Start({{"markers", {Marker(2, "Hit", 1, "Gone"), Marker(3, "Hit", 3)}}}, Json::array({gone}));
  // Destroyed after loading, because the marker's target has to resolve when the scene is read.
  engine_->Destroy(*engine_->Find("Gone"));
  Steps(3);
  EXPECT_EQ(hits(), (std::vector<std::string>{"3@3"}));
  const auto log = Lines("log");
  ASSERT_EQ(log.size(), 1u);
  // The skipped call is logged with its component, method and argument, and the marker at 3 still
  // fires on time.
  EXPECT_NE(log[0].find("Recorder.Hit(1) skipped"), std::string::npos) << log[0];
}

// ------------------------------------------------------------------ duration

TEST_F(TimelineTest, HoldsAtItsDurationAndFiresTheEndMarkerOnce) {
  Start({{"duration", 0.5}, {"markers", {Marker(30, "Hit", 30), Marker(45, "Hit", 45)}}}, Json::array(), 0.2);
  Steps(10);
  // Each step is 12 timeline frames: 12, 24, then 36 cut back to the duration at 30. The marker on
  // the end fires once, and the one at 45 lies beyond it and is never reached.
  EXPECT_EQ(hits(), (std::vector<std::string>{"30@3"}));
  EXPECT_DOUBLE_EQ(player().time(), 0.5);
  EXPECT_EQ(Lines("timeline"), (std::vector<std::string>{"f=3 timeline Player end at 0.500"}));
  // A time past the end clamps to it.
  player().SetTime(9);
  EXPECT_DOUBLE_EQ(player().time(), 0.5);
}

TEST_F(TimelineTest, DurationDefaultsToTheEndOfTheContent) {
  struct Case {
    const char* name;
    Json fields;
    double seconds;
  };
  const Json key90 = {{"target", {{"ref", "Rec"}}}, {"keys", {{{"frame", 90}, {"position", {0, 0, 0}}}}}};
  const Json range120 = {{"target", {{"ref", "Rec"}}}, {"ranges", {{{"start", 0}, {"end", 120}}}}};
  const Json caption150 = {{"target", {{"ref", "Label"}}}, {"captions", {{{"start", 10}, {"end", 150}, {"key", "k"}}}}};
  // The latest marker, key, range end or caption end decides, whatever the data order: frame 150
  // gives 150/60 = 2.5 seconds. An explicit duration replaces this even when it is shorter than
  // the content.
  const Case cases[] = {
      {"empty", Json::object(), 0},
      {"last marker", {{"markers", {Marker(60, "Hit", 1), Marker(30, "Hit", 2)}}}, 1.0},
      {"last key", {{"markers", {Marker(60, "Hit", 1)}}, {"positionTracks", {key90}}}, 1.5},
      {"range end", {{"positionTracks", {key90}}, {"activationTracks", {range120}}}, 2.0},
      {"caption end", {{"captionTracks", {caption150}}}, 2.5},
      {"set duration wins", {{"duration", 0.25}, {"captionTracks", {caption150}}}, 0.25},
  };
  const Json label = {{"name", "Label"}, {"components", {{{"type", "Text"}}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.fields, Json::array({label}));
    EXPECT_DOUBLE_EQ(player().Duration(), c.seconds);
  }
}

// ------------------------------------------------------------------ tracks

TEST_F(TimelineTest, PositionTrackInterpolatesBetweenKeysAndHoldsOutside) {
  const Json track = {{"target", {{"ref", "Rec"}}},
                      {"keys",
                       {{{"frame", 10}, {"position", {0, 0, 0}}},
                        {{"frame", 30}, {"position", {2, 4, -6}}},
                        {{"frame", 40}, {"position", {2, 4, 4}}}}}};
  // The duration is set because the keys alone would end the timeline at 40, and the sample at 60
  // would be clamped to that.
  Start({{"duration", 1.0}, {"positionTracks", {track}}});
  struct Case {
    int frame;
    Vector3 expected;
  };
  // Frame 15 is a quarter of the way from 10 to 30, giving (0.5, 1, -1.5). Frame 35 is half way
  // from z -6 to 4, giving -1. Before the first key and after the last, the nearest key's value
  // holds.
  const Case cases[] = {
      {0, {0, 0, 0}}, {10, {0, 0, 0}}, {15, {0.5f, 1, -1.5f}}, {20, {1, 2, -3}},
      {30, {2, 4, -6}}, {35, {2, 4, -1}}, {40, {2, 4, 4}}, {60, {2, 4, 4}},
  };
  Transform& target = engine_->Find("Rec")->transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    player().SetTime(c.frame / 60.0);
    // Read with no step in between: SetTime itself moves the target.
    const Vector3 p = target.localPosition();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5);
  }
  // Playing evaluates every stage too: from 0, twenty frames later it is half way.
  player().Play();
  // One step more than twenty, as the first stage after Play holds at 0.
  Steps(21);
  EXPECT_NEAR(target.localPosition().y, 2, 1e-4);
}

TEST_F(TimelineTest, ActivationAndCaptionTracksChangeOnlyAtTheirEdges) {
  const Json door = {{"name", "Door"}};
  const Json label = {{"name", "Caption"}, {"components", {{{"type", "Text"}, {"text", "before"}}}}};
  const Json activation = {{"target", {{"ref", "Door"}}},
                           {"ranges", {{{"start", 2}, {"end", 4}}, {{"start", 6}, {"end", 7}}}}};
  const Json captions = {{"target", {{"ref", "Caption"}}},
                         {"captions",
                          {{{"start", 1}, {"end", 3}, {"key", "intro"}},
                           {{"start", 3}, {"end", 5}, {"key", "middle"}},
                           {{"start", 6}, {"end", 8}, {"key", "outro"}}}}};
  Start({{"activationTracks", {activation}}, {"captionTracks", {captions}}}, Json::array({door, label}));
  Steps(12);
  // Starts are inclusive and ends exclusive, so the door is on at 2 and 3 and off at 4. At 3 one
  // caption ends as the next begins, and the text changes once with no blank between. Frame 0
  // already applies the state outside the ranges, hiding the door and clearing "before". Frames
  // without an edge add no line.
  EXPECT_EQ(Lines("ui"), (std::vector<std::string>{
                             "f=0 ui active Door false",
                             "f=0 ui text Caption \"\"",
                             "f=1 ui text Caption \"intro\"",
                             "f=2 ui active Door true",
                             "f=3 ui text Caption \"middle\"",
                             "f=4 ui active Door false",
                             "f=5 ui text Caption \"\"",
                             "f=6 ui active Door true",
                             "f=6 ui text Caption \"outro\"",
                             "f=7 ui active Door false",
                             "f=8 ui text Caption \"\"",
                         }));
  // Setting the time applies the tracks at once, before any stage.
  player().SetTime(3.5 / 60);
  EXPECT_TRUE(engine_->Find("Door")->activeSelf());
  EXPECT_EQ(engine_->Find("Caption")->GetComponent<Text>()->text(), "middle");
}

// ------------------------------------------------------------------ data

TEST_F(TimelineTest, BadMarkerDataFailsTheLoadWithItsPlace) {
  struct Case {
    const char* name;
    Json marker;
    std::string path;  // below the player component
    std::string message;
  };
  const std::string at = "$.objects[0].components[0].markers[0]";
  const Json named = {{"frame", 1}, {"target", {{"ref", "Rec"}, {"component", "Recorder"}}}, {"method", "Nope"}};
  Json noFrame = Marker(1, "Hit", 1);
  noFrame.erase("frame");
  Json extra = Marker(1, "Hit", 1);
  extra["time"] = 2;
  Json fractional = Marker(1, "Hit", 1);
  fractional["frame"] = 1.5;
  // A bad value is reported at its own member, while a missing member or argument is reported at
  // the marker that lacks it. The message is matched as a part of the full text.
  const Case cases[] = {
      {"unknown method", Marker(1, "Nope"), at + ".method", "target \"Nope\""},
      {"unknown method of the named component", named, at + ".method", "Recorder has no target \"Nope\""},
      {"wrong argument type", Marker(1, "Hit", "three"), at + ".arg", "expected an integer, got a string"},
      {"argument missing", Marker(1, "Hit"), at, "missing argument (int)"},
      {"missing frame", noFrame, at, "missing \"frame\""},
      {"frame not an integer", fractional, at + ".frame", "expected an integer"},
      {"negative frame", Marker(-1, "Hit", 1), at + ".frame", "0 or more"},
      {"unknown member", extra, at + ".time", "unknown member \"time\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("scenes/Main.json", Scene({{"markers", {c.marker}}}));
    // A separate engine is used because Start expects the player to exist after loading, which is
    // just what must not happen here.
    Engine engine(EngineOptions{dir_.string()}, registry_, prefs_);
    try {
      engine.ValidateData();
      ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
      // The error carries the full path of the scene file apart from the JSON path within it.
      EXPECT_EQ(e.file(), (dir_ / "scenes/Main.json").string());
      EXPECT_EQ(e.path(), c.path);
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
    // A scene load of the same data fails cleanly: nothing is built.
    engine.LoadScene("Main");
    // The step gives the load the same chance to build objects as in Start, so a null "Player"
    // means the scene was refused and not merely still waiting.
    engine.Step();
    EXPECT_EQ(engine.Find("Player"), nullptr);
  }
}

}  // namespace
}  // namespace sp
