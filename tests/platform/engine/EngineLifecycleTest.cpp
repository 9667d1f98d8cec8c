/*
 * Runs small scenes frame by frame and checks when the engine wakes, starts, updates and destroys
 * objects, and when their routines go on or end. Probe components log their hooks under a label,
 * so most checks compare positions or counts of lines in the log. Tests that share the
 * EngineLifecycle fixture get a fresh world each, while the teardown tests build their own, often
 * one per case. Frames are numbered from 0 and last 1/60 s, and the expected frame numbers and
 * counts rest on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"
#include "Probes.h"

namespace sp::test {
namespace {

// Matches a fragment anywhere in a line and keeps repeats, so it is used for counting; IndexOf
// below wants the whole line.
std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& fragment) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) out.push_back(l);
  return out;
}

// Gives the first exact match, or -1 when the line is absent; 0 is a valid position.
long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

// The label is taken by value because the routine outlives the call that starts it. The copy lives
// in the routine's frame, whereas a reference to the caller's temporary would dangle after the
// wait.
Routine WaitThenNote(Probe* p, double seconds, std::string label) {
  co_await WaitForSeconds(seconds);
  p->Note(label + " waited");
}

// The number is written through a plain pointer after the wait, so its target must stay in place
// until the routine has ended.
Routine WaitThenRecordFrame(Probe* p, double seconds, int64_t* endedAt) {
  co_await WaitForSeconds(seconds);
  *endedAt = p->engine().clock().frameCount;
}

Routine ThrowAfterAFrame(Probe* p) {
  co_await NextFrame();
  p->Note("about to throw");
  throw std::runtime_error("routine broke");
}

// Has no end of its own. The first tick is noted inside StartCoroutine, so after n further frames
// there are n + 1 ticks.
Routine CountFrames(Probe* p) {
  for (int i = 0;; ++i) {
    p->Note("tick " + std::to_string(i));
    co_await NextFrame();
  }
}

// Marks its component busy while a routine waits; letting go touches the component, as a scoped
// guard (a lock, a counter, a busy flag) does.
class BusyFlag {
 public:
  explicit BusyFlag(Probe* p) : probe_(p) {}
  // A copy would note "released" a second time when it went, so copying is ruled out.
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;
  ~BusyFlag() { probe_->Note("released"); }

 private:
  // Not owned. The destructor uses it, so the component must still exist when the routine's frame
  // is destroyed.
  Probe* probe_;
};

Routine HoldWhileWaiting(Probe* p) {
  // Lives in the routine's frame, so it is released either when the routine finishes or when the
  // frame is destroyed in the middle of the wait.
  BusyFlag busy(p);
  co_await WaitForSeconds(10);
  p->Note("wait over");
}

// When it goes, makes another of its kind and destroys it, `left` times over.
class Replicator : public Component {
 public:
  int left = 0;
  // Logs before it looks at the count, so a chain that begins with left = 100 gives 101 lines, one
  // for each value from 100 down to 0.
  void OnDestroy() override {
    engine().log().Info("replicator gone");
    if (left == 0) return;
    GameObject& next = engine().CreateObject("R");
    // The count is set before Destroy asks for the next round, since the new object's own hook
    // reads it to decide whether to go on.
    next.AddComponent<Replicator>()->left = left - 1;
    engine().Destroy(next);
  }
  static void Reflect(TypeBuilder<Replicator>& t) { t.Field("left", &Replicator::left); }
};

// Leaves something behind when it goes, as a careless component might.
class Litter : public Component {
 public:
  void OnDestroy() override {
    if (TemplatePtr tpl = engine().resources().LoadTemplate("things/Crumb")) engine().Instantiate(*tpl);
  }
};

class EngineLifecycle : public ::testing::Test {
 protected:
  TestWorld world{RegisterProbes};
  // Dereferences both lookups without a check, so the path must lead to an existing object that
  // has a Probe.
  Probe& ProbeAt(const std::string& path) { return *world.engine().Find(path)->GetComponent<Probe>(); }
};

TEST_F(EngineLifecycle, EveryComponentOfALoadedSceneWakesBeforeAnyStarts) {
  world.data.Scenes({{"A", "[" + ProbeObject("One", "1") + "," + ProbeObject("Two", "2") +
                              R"(, {"name": "Parent", "components": [{"type": "Probe", "label": "P"}], "children": [)" +
                              ProbeObject("Child", "C") + "]}]"}});
  world.Open("A");
  world.Frames(2);
  const auto log = world.LogTexts();
  // The last OnEnable of all four probes marks the end of waking; each Start must come after it,
  // not just after its own OnEnable.
  const long lastWake = std::max({IndexOf(log, "1 OnEnable"), IndexOf(log, "2 OnEnable"), IndexOf(log, "P OnEnable"),
                                  IndexOf(log, "C OnEnable")});
  for (const char* label : {"1", "2", "P", "C"}) {
    const std::string l = label;
    EXPECT_LT(IndexOf(log, l + " Awake"), IndexOf(log, l + " OnEnable"));
    EXPECT_GT(IndexOf(log, l + " Start"), lastWake) << label;
    EXPECT_LT(IndexOf(log, l + " Start"), IndexOf(log, l + " Update")) << label;
    EXPECT_EQ(Only(log, l + " Start").size(), 1u);
  }
  // Data order, depth first.
  EXPECT_LT(IndexOf(log, "1 Awake"), IndexOf(log, "2 Awake"));
  EXPECT_LT(IndexOf(log, "P Awake"), IndexOf(log, "C Awake"));
}

TEST_F(EngineLifecycle, TimedWaitsBegunAtAnyFrameEndInTheFirstFrameAtOrPastTheirTime) {
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& p = ProbeAt("P");
  // Each begun between frames, after frame `from` (dt = 1/60): it ends in the first frame whose
  // time is at least from/60 + seconds. Frame counts times dt round either way, so these hit both.
  struct Case {
    const char* name;
    int64_t from;
    double seconds;
    int64_t ends;
  };
  // Worked example: 0.51 s begun after frame 3 is due at 0.05 + 0.51 = 0.56 s, which is frame
  // 33.6, so it ends in frame 34. A wait of no time still ends in the next frame, 6 for one begun
  // after frame 5. The late starts check that rounding does not shift the end once the clock has
  // run for minutes.
  const Case cases[] = {
      {"half a second from frame 1", 1, 0.5, 31},
      {"one frame from frame 1", 1, 1.0 / 60.0, 2},
      {"no time from frame 5", 5, 0, 6},
      {"half a second from frame 7", 7, 0.5, 37},
      {"0.51 s from frame 3", 3, 0.51, 34},
      {"a tenth from frame 100", 100, 0.1, 106},
      {"a second from frame 59", 59, 1.0, 119},
      {"a third from frame 1000", 1000, 1.0 / 3.0, 1020},
      {"half a second after a minute", 3600, 0.5, 3630},
      {"1.5 s after ten minutes", 36000, 1.5, 36090},
  };
  // Sized once before any routine starts, because the routines keep pointers to its elements and
  // growth would move them. -1 marks a wait that has not ended.
  std::vector<int64_t> ended(std::size(cases), -1);
  int64_t last = 0;
  for (const auto& c : cases) last = std::max(last, c.ends);
  // Runs one frame past the latest expected end, so a wait that is one frame late records its real
  // number instead of staying at -1.
  while (world.engine().clock().frameCount <= last) {
    const int64_t now = world.engine().clock().frameCount;
    for (size_t i = 0; i < std::size(cases); ++i)
      if (cases[i].from == now) p.StartCoroutine(WaitThenRecordFrame(&p, cases[i].seconds, &ended[i]));
    world.Frames(1);
  }
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ended[i], cases[i].ends) << cases[i].name;
}

TEST_F(EngineLifecycle, TimedWaitEndsInTheFirstFrameAtOrPastItsTime) {
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& p = ProbeAt("P");
  // Begun at frame 0 (t = 0) with dt = 1/60.
  struct Case {
    double seconds;
    int64_t frame;
  };
  // The order matters because the loop below can move the clock forward but not back. For 0.51 s
  // the due time is frame 30.6, hence 31.
  const Case cases[] = {{1.0 / 60.0, 1}, {0.5, 30}, {0.51, 31}, {1.5, 90}};  // by frame
  for (const auto& c : cases) p.StartCoroutine(WaitThenNote(&p, c.seconds, std::to_string(c.seconds)));
  for (const auto& c : cases) {
    const std::string waited = "p " + std::to_string(c.seconds) + " waited";
    while (world.engine().clock().frameCount < c.frame - 1) world.Frames(1);
    // At this point the clock stands one frame before the expected one, so each wait is pinned
    // from both sides: not yet here, done after one more frame.
    EXPECT_EQ(IndexOf(world.LogTexts(), waited), -1) << c.seconds << " ended early";
    world.Frames(1);
    EXPECT_NE(IndexOf(world.LogTexts(), waited), -1) << c.seconds << " did not end at frame " << c.frame;
  }
}

TEST_F(EngineLifecycle, InvokeCallsATargetByNameAfterItsDelay) {
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "]"}});
  world.Open("A");
  world.Frames(1);
  ProbeAt("P").Invoke("Ping", 1.0f);
  // An unknown name is reported during the call itself, so the error is checked before another
  // frame runs.
  ProbeAt("P").Invoke("NoSuchTarget", 0.0f);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Invoke of unknown target \"NoSuchTarget\""));
  world.Frames(59);  // frames 1..59
  EXPECT_EQ(IndexOf(world.LogTexts(), "p Ping"), -1);
  world.Frames(1);  // frame 60, t = 1
  EXPECT_NE(IndexOf(world.LogTexts(), "p Ping"), -1);
  EXPECT_EQ(world.TraceOf("call").back(), "Probe.Ping");
}

TEST_F(EngineLifecycle, DestroyWaitsForTheEndOfTheFrameAndUnpublishes) {
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "," + ProbeObject("Q", "q") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& p = ProbeAt("P");
  p.Publish();
  ASSERT_EQ(Probe::instance.get(), &p);
  // The handle does not keep the object alive: it reads null once the object is gone, as checked
  // below.
  Ref<GameObject> handle = p.gameObject().SelfRef();
  world.engine().Destroy(p.gameObject());
  // Destroy only marks the object. Until the frame ends it can still be found, and the published
  // instance still points at it.
  EXPECT_NE(world.engine().Find("P"), nullptr) << "destroyed before the end of the frame";
  EXPECT_EQ(Probe::instance.get(), &p);
  world.Frames(1);
  EXPECT_EQ(world.engine().Find("P"), nullptr);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(Probe::instance.get(), nullptr);
  EXPECT_NE(IndexOf(world.LogTexts(), "p OnDestroy"), -1);
  // A call through the empty instance is logged and skipped.
  Probe& q = ProbeAt("Q");
  bool called = false;
  // The callback must not run when the instance is empty; With logs an error instead.
  With(q, Probe::instance, [&](Probe&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Probe.instance is absent"));
}

TEST_F(EngineLifecycle, SceneLoadTakesEffectNextFrameAndDropsTheWorkOfWhatItDestroys) {
  world.data.Scenes({{"A", "[" + ProbeObject("Keep", "k") + "," + ProbeObject("Gone", "g") + "]"},
                     {"B", "[" + ProbeObject("New", "n") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& keep = ProbeAt("Keep");
  Probe& gone = ProbeAt("Gone");
  world.engine().DontDestroyOnLoad(keep.gameObject());
  keep.StartCoroutine(CountFrames(&keep));
  gone.StartCoroutine(CountFrames(&gone));
  // Due half a second later, well inside the 61 frames that follow, so a missing "g Ping" shows
  // that the call was dropped with its component.
  gone.Invoke("Ping", 0.5f);
  world.engine().LoadScene("B");
  // LoadScene only asks for the change; the old scene and its objects stay until the next frame
  // runs.
  EXPECT_EQ(world.engine().activeSceneName(), "A");
  EXPECT_NE(world.engine().Find("Gone"), nullptr);
  world.Frames(1);
  EXPECT_EQ(world.engine().activeSceneName(), "B");
  EXPECT_EQ(world.engine().Find("Gone"), nullptr);
  ASSERT_NE(world.engine().Find("Keep"), nullptr);
  EXPECT_NE(world.engine().Find("New"), nullptr);
  world.Frames(60);
  const auto log = world.LogTexts();
  EXPECT_EQ(Only(log, "g Ping").size(), 0u);
  // The one tick is the note made when the routine started. The object goes in the next frame
  // before its routine can resume, so a second tick would mean that the order had changed.
  EXPECT_EQ(Only(log, "g tick").size(), 1u) << "a destroyed object's routine went on";
  EXPECT_GT(Only(log, "k tick").size(), 60u);
  EXPECT_EQ(Only(log, "k Start").size(), 1u) << "a kept object is not started again";
}

TEST_F(EngineLifecycle, AnExceptionEndsOnlyThePieceOfWorkItLeft) {
  world.data.Scenes({{"A", "[" + ProbeObject("Bad", "b", R"(, "throwInUpdate": true)") + "," + ProbeObject("Good", "g") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& good = ProbeAt("Good");
  // Both routines run on the same component, so this also checks that one routine's exception
  // leaves its sibling running.
  good.StartCoroutine(ThrowAfterAFrame(&good));
  good.StartCoroutine(CountFrames(&good));
  world.Frames(3);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Probe on Bad Update: boom"));
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Probe on Good routine: routine broke"));
  const auto log = world.LogTexts();
  // One frame before the routines began and three after make four updates. The failing probe
  // reaches four as well, because it notes the update before it throws.
  EXPECT_EQ(Only(log, "g Update").size(), 4u);
  EXPECT_EQ(Only(log, "b Update").size(), 4u) << "one failing frame must not stop the next";
  EXPECT_EQ(Only(log, "g tick").size(), 4u);
  EXPECT_EQ(Only(log, "about to throw").size(), 1u);
}

TEST_F(EngineLifecycle, ActivationWakesLateEnablesDisablesAndStopsRoutines) {
  world.data.Scenes({{"A", R"([{"name": "Root", "children": [{"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "h"}]}]}])"}});
  world.Open("A");
  world.Frames(2);
  EXPECT_EQ(IndexOf(world.LogTexts(), "h Awake"), -1) << "an inactive object wakes only when activated";
  GameObject& hidden = *world.engine().Find("Root/Hidden");
  hidden.SetActive(true);
  // Awake happens inside SetActive, so it is in the log with no frame run in between.
  EXPECT_NE(IndexOf(world.LogTexts(), "h Awake"), -1);
  EXPECT_EQ(IndexOf(world.LogTexts(), "h Start"), -1) << "Start waits for the next frame";
  world.Frames(1);
  EXPECT_NE(IndexOf(world.LogTexts(), "h Start"), -1);
  Probe& h = *hidden.GetComponent<Probe>();
  h.StartCoroutine(CountFrames(&h));
  world.engine().Find("Root")->SetActive(false);  // the parent hides the child too
  EXPECT_FALSE(hidden.activeInHierarchy());
  EXPECT_NE(IndexOf(world.LogTexts(), "h OnDisable"), -1);
  // Counted after the parent was switched off, so any growth over the next three frames would mean
  // that the hidden child still runs.
  const size_t ticks = Only(world.LogTexts(), "h tick").size();
  const size_t updates = Only(world.LogTexts(), "h Update").size();
  world.Frames(3);
  EXPECT_EQ(Only(world.LogTexts(), "h tick").size(), ticks);
  EXPECT_EQ(Only(world.LogTexts(), "h Update").size(), updates);
  EXPECT_EQ(world.TraceOf("ui").back(), "active Root false");
}

TEST_F(EngineLifecycle, InstantiateWakesTheCopyInsideTheCallAndStartsItNextFrame) {
  world.data.Scenes({{"A", "[]"}});
  world.data.Write("resources/things/Thing.json",
                   R"({"name": "Thing", "position": [1, 2, 0], "components": [{"type": "Probe", "label": "t"}], "children": [{"name": "Part"}]})");
  world.Open("A");
  world.Frames(1);
  TemplatePtr tpl = world.engine().resources().LoadTemplate("things/Thing");
  ASSERT_TRUE(tpl);
  // A template that does not exist gives null, whereas one that exists but is malformed throws a
  // DataError.
  EXPECT_EQ(world.engine().resources().LoadTemplate("things/Missing"), nullptr);
  GameObject* copy = world.engine().Instantiate(*tpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_NE(IndexOf(world.LogTexts(), "t Awake"), -1);
  EXPECT_EQ(IndexOf(world.LogTexts(), "t Start"), -1);
  world.Frames(1);
  EXPECT_LT(IndexOf(world.LogTexts(), "t Start"), IndexOf(world.LogTexts(), "t Update"));
  // The given position replaces the template's own and is taken relative to the parent. The parent
  // stands at (1, 2, 0), so x becomes 1 + 5 = 6; adding the template's 1 as well would give 7.
  // Part has no offset, so it sits at the same point, with y = 2.
  GameObject* placed = world.engine().Instantiate(*tpl, {5, 0, 0}, {0, 0, 90}, copy);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent(), copy);
  EXPECT_NEAR(placed->transform().position().x, 6.0f, 1e-5);
  EXPECT_NEAR(placed->FindChild("Part")->transform().position().y, 2.0f, 1e-5);
}

TEST(EngineTeardown, ARoutineFrameGoesWhileItsComponentStands) {
  // The routine's frame holds a guard that touches its component when it goes; the component is
  // destroyed in the middle of the routine's wait.
  struct Case {
    const char* name;
    std::function<void(Engine&)> destroy;
    std::string goneNote;
  };
  const Case cases[] = {
      {"destroyed", [](Engine& e) { e.Destroy(*e.Find("Parent/P")); }, "p OnDestroy"},
      {"parent destroyed", [](Engine& e) { e.Destroy(*e.Find("Parent")); }, "p OnDestroy"},
      {"scene unloaded", [](Engine& e) { e.LoadScene("B"); }, "p OnDestroy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world(RegisterProbes);
    world.data.Scenes({{"A", R"([{"name": "Parent", "children": [)" + ProbeObject("P", "p") + "]}]"}, {"B", "[]"}});
    Engine& engine = world.Open("A");
    world.Frames(2);
    Probe& p = *engine.Find("Parent/P")->GetComponent<Probe>();
    p.StartCoroutine(HoldWhileWaiting(&p));
    world.Frames(1);  // frame 2: waiting
    c.destroy(engine);
    world.Frames(1);  // it goes in this frame
    const auto log = world.LogTexts();
    const long gone = IndexOf(log, c.goneNote);
    ASSERT_GE(gone, 0);
    // Looks at neighbouring lines on purpose: "released" must directly follow "p OnDestroy".
    // Earlier, the hook would run without the guard; later, the guard would touch a component that
    // is gone.
    EXPECT_EQ(IndexOf(log, "p released"), gone + 1) << "the frame must go right after the hooks, before the memory";
    // 700 frames are more than 11 seconds, past the 10 second wait, so a routine that had survived
    // would have noted its end by now.
    world.Frames(700);
    EXPECT_EQ(IndexOf(world.LogTexts(), "p wait over"), -1);
  }
}

TEST(EngineTeardown, TeardownListenersSeeEachObjectWhileItStands) {
  TestWorld world(RegisterProbes);
  world.data.Scenes({{"A", R"([{"name": "Parent", "children": [)" + ProbeObject("P", "p") + "]}, " + ProbeObject("Q", "q") + "]"}});
  Engine& engine = world.Open("A");
  world.Frames(1);
  std::vector<std::string> seen;
  const int id = engine.AddTeardownListener([&](GameObject& go) {
    const Probe* probe = go.GetComponent<Probe>();
    // An object counts as standing when the handles to it and to its probe, if it has one, still
    // resolve to the same addresses.
    const bool standing = go.SelfRef().get() == &go && (!probe || RefTo(probe).get() == probe);
    seen.push_back(go.Path() + (standing ? " standing" : " already gone"));
  });
  engine.Destroy(*engine.Find("Parent"));
  world.Frames(1);
  // Children are reported before their parent.
  EXPECT_EQ(seen, (std::vector<std::string>{"Parent/P standing", "Parent standing"}));
  engine.RemoveTeardownListener(id);
  engine.Destroy(*engine.Find("Q"));
  world.Frames(1);
  // Q went after the listener was removed, so the list keeps the two entries from before.
  EXPECT_EQ(seen.size(), 2u);
}

TEST(EngineTeardown, DestructionThatDoesNotSettleIsReportedAndStillEnds) {
  struct Case {
    const char* name;
    std::function<void(Engine&)> start;
    std::string error;
    int hooks;  // destruction hooks run in all
  };
  // A chain from left = 100 needs 101 rounds. Destroying the object spreads them over two frames,
  // 64 + 37, so all hooks run. Unloading the scene cuts the chain off after 64.
  const Case cases[] = {
      // 64 rounds in the first frame, the other 37 in the next.
      {"destroyed", [](Engine& e) { e.Destroy(*e.Find("R")); },
       "Destruction did not settle in 64 rounds: 1 more asked for (first R); they go at the end of the next frame", 101},
      // The scene's emptying stops after 64 rounds; what is left goes without its hooks.
      {"scene unloaded", [](Engine& e) { e.LoadScene("B"); },
       "Emptying the scene did not settle in 64 rounds: 1 objects its destruction hooks made (first R) go without their hooks",
       64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world([](TypeRegistry& r) { r.Add<Replicator>("Replicator"); });
    world.data.Scenes({{"A", R"([{"name": "R", "components": [{"type": "Replicator", "left": 100}]}])"}, {"B", "[]"}});
    Engine& engine = world.Open("A");
    world.Frames(1);
    c.start(engine);
    // Enough frames for both cases, as the first needs two to finish.
    world.Frames(3);
    // Exactly one report is expected: the 37 rounds left for the second frame settle within the
    // bound and add no other.
    EXPECT_EQ(world.log->Count(LogLevel::Error, c.error), 1);
    int hooks = 0;
    for (const auto& t : world.LogTexts()) hooks += t == "replicator gone";
    EXPECT_EQ(hooks, c.hooks);
    EXPECT_EQ(engine.Find("R"), nullptr);
  }
}

TEST(EngineTeardown, ObjectsCreatedWhileASceneGoesGoWithIt) {
  TestWorld world([](TypeRegistry& r) {
    RegisterProbes(r);
    r.Add<Litter>("Litter");
  });
  world.data.Write("resources/things/Crumb.json", R"({"name": "Crumb", "components": [{"type": "Probe", "label": "crumb"}]})");
  world.data.Scenes({{"A", R"([{"name": "L1", "components": [{"type": "Litter"}]}, {"name": "L2", "components": [{"type": "Litter"}]}])"},
                     {"B", "[]"}});
  Engine& engine = world.Open("A");
  engine.Step();
  engine.LoadScene("B");
  engine.Step();
  // Both crumbs were made while scene A was being emptied, and they must not carry over into B.
  EXPECT_EQ(engine.Find("Crumb"), nullptr);
  EXPECT_EQ(engine.Find("L1"), nullptr);
  int crumbsWoken = 0;
  for (const auto& t : world.LogTexts()) crumbsWoken += t == "crumb Awake";
  // Each of the two litter objects makes one crumb, and each crumb wakes inside Instantiate even
  // though its scene is on the way out.
  EXPECT_EQ(crumbsWoken, 2);
}

TEST_F(EngineLifecycle, FindObjectsOfTypeSeesOnlyActiveObjects) {
  world.data.Scenes({{"A", "[" + ProbeObject("On", "1") + R"(, {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "2"}]}])"}});
  world.Open("A");
  world.Frames(1);
  EXPECT_EQ(world.engine().FindObjectsOfType<Probe>().size(), 1u);
  world.engine().Find("Off")->SetActive(true);
  // The newly activated object is counted at once, with no frame between the two searches.
  EXPECT_EQ(world.engine().FindObjectsOfType<Probe>().size(), 2u);
}

}  // namespace
}  // namespace sp::test
