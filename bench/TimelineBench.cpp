/*
 * Measures how fast a TimelinePlayer fires 10,000 markers through the real engine. TimelineScene
 * writes a one-scene data directory, the engine loads it, and each iteration plays the timeline
 * from Play() to its end while the Counter component counts the calls. A run whose count is off is
 * reported as an error, so a fast but incomplete playback yields no figure.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/timeline/TimelinePlayer.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

// The cheapest marker target there is: it counts.
class Counter : public Component {
 public:
  long count = 0;
  void Tick() { ++count; }
  static void Reflect(TypeBuilder<Counter>& t) { t.Method("Tick", &Counter::Tick); }
};

// A data dir holding one scene: a timeline of `markers` markers, two a frame, all calling Counter.Tick.
class TimelineScene {
 public:
  explicit TimelineScene(int markers) {
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the name of the
    // directory it made.
    std::string pattern = (fs::temp_directory_path() / "storypick-timeline-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "build.json") << R"({"scenes": ["Main"]})";
    Json list = Json::array();
    // Integer division puts two markers on a frame: markers 0 and 1 on frame 0, 9998 and 9999 on
    // frame 4999.
    for (int i = 0; i < markers; ++i) list.push_back({{"frame", i / 2}, {"target", {{"ref", "Counter"}}}, {"method", "Tick"}});
    // With playOnAwake false the timeline does not start during the set-up step, only at Play().
    const Json scene = {
        {"objects",
         {{{"name", "Counter"}, {"components", {{{"type", "Counter"}}}}},
          {{"name", "Player"}, {"components", {{{"type", "TimelinePlayer"}, {"playOnAwake", false}, {"markers", list}}}}}}}};
    std::ofstream(dir_ / "scenes/Main.json") << scene.dump();
  }
  ~TimelineScene() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // A copy would remove the directory while the other object still needs it.
  TimelineScene(const TimelineScene&) = delete;
  TimelineScene& operator=(const TimelineScene&) = delete;
  std::string dir() const { return dir_.string(); }

 private:
  fs::path dir_;
};

void BM_TimelineTenThousandMarkers(benchmark::State& state) {
  constexpr int kMarkers = 10000;
  // Declared before the engine and so destroyed after it: the files outlast their user.
  TimelineScene data(kMarkers);
  TypeRegistry registry;
  RegisterPlatformTypes(registry);
  registry.Add<Counter>("Counter");
  MemoryPreferenceStore prefs;
  Engine engine(EngineOptions{data.dir()}, registry, prefs);
  engine.LoadScene("Main");
  engine.Step();
  auto* player = engine.Find("Player") ? engine.Find("Player")->GetComponent<TimelinePlayer>() : nullptr;
  auto* counter = engine.Find("Counter") ? engine.Find("Counter")->GetComponent<Counter>() : nullptr;
  if (!player || !counter) {
    state.SkipWithError("the scene did not load");
    return;
  }
  const double end = player->Duration();
  for (auto _ : state) {
    // Reset each time, so the check below judges this playback alone.
    counter->count = 0;
    player->Play();
    do engine.Step();
    while (player->time() < end);
    if (counter->count != kMarkers) {
      state.SkipWithError("not every marker fired");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMarkers);
}
BENCHMARK(BM_TimelineTenThousandMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sp
