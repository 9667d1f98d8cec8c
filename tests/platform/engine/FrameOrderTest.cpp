/*
 * Pins the order of work inside one engine frame by having components, routines, deferred calls
 * and queued jobs write lines to the engine log, then comparing the lines of a single Step with a
 * list. Both tests use a first Step to get the scene started, set up work for the next one and
 * clear the log just before it. One test covers a frame that begins with a scene load, the other a
 * frame without one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// Notes every stage of the frame it takes part in.
class StageNotes : public Component {
 public:
  // Names the stage in which StageUpdate is to be called; with this single bit set, the note can
  // say "timeline" without looking at its argument.
  static constexpr unsigned kOwnStages = StageBit(FrameStage::Timelines);
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void StageUpdate(FrameStage) override { Note("timeline"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void Ping() { Note("invoke"); }
  void Note(const std::string& stage) { engine().log().Info(gameObject().name() + " " + stage); }
  static void Reflect(TypeBuilder<StageNotes>& t) { t.Method("Ping", &StageNotes::Ping); }
};

Routine NextFrameThenNote(StageNotes* s) {
  co_await NextFrame();
  s->Note("routine");
}

Routine EndOfFrameThenNote(StageNotes* s) {
  co_await WaitForEndOfFrame();
  s->Note("end of frame");
}

TEST(FrameOrder, ASceneLoadComesFirstAndTheNewSceneStartsInThatFrame) {
  TestWorld world([](TypeRegistry& r) { r.Add<StageNotes>("StageNotes"); });
  world.data.Scenes({{"A", R"([{"name": "S", "components": [{"type": "StageNotes"}]}])"},
                     {"B", R"([{"name": "N", "components": [{"type": "StageNotes"}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  auto& s = *engine.Find("S")->GetComponent<StageNotes>();
  // The routine and the call below would both come due in the next Step, as the other test shows,
  // so their absence from the list proves that the load dropped them.
  s.StartCoroutine(NextFrameThenNote(&s));
  s.Invoke("Ping", 0);
  engine.LoadScene("B");
  world.log->lines.clear();
  engine.Step();
  std::vector<std::string> seen;
  for (const auto& l : world.log->lines) seen.push_back(l.text);
  // S's routine and deferred call went with it.
  const std::vector<std::string> expected = {"S destroy", "N start", "N update", "N timeline", "N late"};
  EXPECT_EQ(seen, expected);
}

TEST(FrameOrder, StagesWithinOneFrame) {
  TestWorld world([](TypeRegistry& r) { r.Add<StageNotes>("StageNotes"); });
  world.data.Scenes({{"A", R"([{"name": "S", "components": [{"type": "StageNotes"}]}, {"name": "D", "components": [{"type": "StageNotes"}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  auto& s = *engine.Find("S")->GetComponent<StageNotes>();
  // The work is set up in another order than it runs in: input comes last but one in the frame's
  // favour, ahead of the main thread job, the update and the routine.
  s.StartCoroutine(NextFrameThenNote(&s));
  s.StartCoroutine(EndOfFrameThenNote(&s));
  s.Invoke("Ping", 0);
  engine.QueueInput([&] { s.Note("input"); });
  engine.mainThread().Post([&] { s.Note("main thread"); });
  engine.Destroy(*engine.Find("D"));
  world.log->lines.clear();
  engine.Step();
  std::vector<std::string> seen;
  // D may note stages of its own before it goes. Its lines are dropped except for the destroy
  // line, which shows that Destroy takes effect after the end-of-frame routines.
  for (const auto& l : world.log->lines)
    if (l.text.rfind("D ", 0) != 0 || l.text == "D destroy") seen.push_back(l.text);
  // The routine and the call are both due at t = 0: the one begun first runs first.
  const std::vector<std::string> expected = {"S input",  "S main thread",  "S update", "S routine", "S invoke",
                                             "S timeline", "S late", "S end of frame", "D destroy"};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace sp::test
