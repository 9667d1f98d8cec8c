#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"
#include "Probes.h"

namespace sp::test {
namespace {

std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& fragment) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) out.push_back(l);
  return out;
}

long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

Routine WaitThenNote(Probe* p, double seconds, std::string label) {
  co_await WaitForSeconds(seconds);
  p->Note(label + " waited");
}

Routine ThrowAfterAFrame(Probe* p) {
  co_await NextFrame();
  p->Note("about to throw");
  throw std::runtime_error("routine broke");
}

Routine CountFrames(Probe* p) {
  for (int i = 0;; ++i) {
    p->Note("tick " + std::to_string(i));
    co_await NextFrame();
  }
}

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
  Probe& ProbeAt(const std::string& path) { return *world.engine().Find(path)->GetComponent<Probe>(); }
};

TEST_F(EngineLifecycle, EveryComponentOfALoadedSceneWakesBeforeAnyStarts) {
  world.data.Scenes({{"A", "[" + ProbeObject("One", "1") + "," + ProbeObject("Two", "2") +
                              R"(, {"name": "Parent", "components": [{"type": "Probe", "label": "P"}], "children": [)" +
                              ProbeObject("Child", "C") + "]}]"}});
  world.Open("A");
  world.Frames(2);
  const auto log = world.LogTexts();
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
  const Case cases[] = {{1.0 / 60.0, 1}, {0.5, 30}, {0.51, 31}, {1.5, 90}};  // by frame
  for (const auto& c : cases) p.StartCoroutine(WaitThenNote(&p, c.seconds, std::to_string(c.seconds)));
  for (const auto& c : cases) {
    const std::string waited = "p " + std::to_string(c.seconds) + " waited";
    while (world.engine().clock().frameCount < c.frame - 1) world.Frames(1);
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
  Ref<GameObject> handle = p.gameObject().SelfRef();
  world.engine().Destroy(p.gameObject());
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
  gone.Invoke("Ping", 0.5f);
  world.engine().LoadScene("B");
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
  EXPECT_EQ(Only(log, "g tick").size(), 1u) << "a destroyed object's routine went on";
  EXPECT_GT(Only(log, "k tick").size(), 60u);
  EXPECT_EQ(Only(log, "k Start").size(), 1u) << "a kept object is not started again";
}

TEST_F(EngineLifecycle, AnExceptionEndsOnlyThePieceOfWorkItLeft) {
  world.data.Scenes({{"A", "[" + ProbeObject("Bad", "b", R"(, "throwInUpdate": true)") + "," + ProbeObject("Good", "g") + "]"}});
  world.Open("A");
  world.Frames(1);
  Probe& good = ProbeAt("Good");
  good.StartCoroutine(ThrowAfterAFrame(&good));
  good.StartCoroutine(CountFrames(&good));
  world.Frames(3);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Probe on Bad Update: boom"));
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Probe on Good routine: routine broke"));
  const auto log = world.LogTexts();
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
  EXPECT_NE(IndexOf(world.LogTexts(), "h Awake"), -1);
  EXPECT_EQ(IndexOf(world.LogTexts(), "h Start"), -1) << "Start waits for the next frame";
  world.Frames(1);
  EXPECT_NE(IndexOf(world.LogTexts(), "h Start"), -1);
  Probe& h = *hidden.GetComponent<Probe>();
  h.StartCoroutine(CountFrames(&h));
  world.engine().Find("Root")->SetActive(false);  // the parent hides the child too
  EXPECT_FALSE(hidden.activeInHierarchy());
  EXPECT_NE(IndexOf(world.LogTexts(), "h OnDisable"), -1);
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
  EXPECT_EQ(world.engine().resources().LoadTemplate("things/Missing"), nullptr);
  GameObject* copy = world.engine().Instantiate(*tpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_NE(IndexOf(world.LogTexts(), "t Awake"), -1);
  EXPECT_EQ(IndexOf(world.LogTexts(), "t Start"), -1);
  world.Frames(1);
  EXPECT_LT(IndexOf(world.LogTexts(), "t Start"), IndexOf(world.LogTexts(), "t Update"));
  GameObject* placed = world.engine().Instantiate(*tpl, {5, 0, 0}, {0, 0, 90}, copy);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent(), copy);
  EXPECT_NEAR(placed->transform().position().x, 6.0f, 1e-5);
  EXPECT_NEAR(placed->FindChild("Part")->transform().position().y, 2.0f, 1e-5);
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
  EXPECT_EQ(engine.Find("Crumb"), nullptr);
  EXPECT_EQ(engine.Find("L1"), nullptr);
  int crumbsWoken = 0;
  for (const auto& t : world.LogTexts()) crumbsWoken += t == "crumb Awake";
  EXPECT_EQ(crumbsWoken, 2);
}

TEST_F(EngineLifecycle, FindObjectsOfTypeSeesOnlyActiveObjects) {
  world.data.Scenes({{"A", "[" + ProbeObject("On", "1") + R"(, {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "2"}]}])"}});
  world.Open("A");
  world.Frames(1);
  EXPECT_EQ(world.engine().FindObjectsOfType<Probe>().size(), 1u);
  world.engine().Find("Off")->SetActive(true);
  EXPECT_EQ(world.engine().FindObjectsOfType<Probe>().size(), 2u);
}

}  // namespace
}  // namespace sp::test
