// Frame cost by component count, and scene load time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp {
namespace {

// Counting in Update gives each call a visible effect, so the frame cost measured is that of real
// calls.
class Ticking : public Component {
 public:
  void Update() override { ++ticks; }
  long ticks = 0;
};
class Idle : public Component {};

// The process id in the directory name keeps two benchmark processes running at once apart. Within
// one process the path is the same each time, so only one BenchWorld may exist at a time.
struct BenchWorld {
  std::string dir;
  TypeRegistry registry;
  MemoryPreferenceStore prefs;
  std::unique_ptr<Engine> engine;

  explicit BenchWorld(const std::string& sceneObjects) {
    dir = (std::filesystem::temp_directory_path() / ("storypick-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir + "/scenes");
    // The unnamed streams close at the end of their statements, so both files are complete on disk
    // before the engine is made below.
    std::ofstream(dir + "/build.json") << R"({"scenes": ["Bench"]})";
    std::ofstream(dir + "/scenes/Bench.json") << "{\"objects\": [" << sceneObjects << "]}";
    RegisterPlatformTypes(registry);
    registry.Add<Ticking>("Ticking");
    registry.Add<Idle>("Idle");
    EngineOptions options;
    options.dataDir = dir;
    engine = std::make_unique<Engine>(options, registry, prefs);
  }
  ~BenchWorld() { engine.reset(); std::filesystem::remove_all(dir); }
};

// Returns the inside of a JSON array, without its brackets. Object i ticks when i is a multiple of
// tickingEvery, which must not be 0: with 10, a count of 10 gives one Ticking (O0) and a count of
// 1000 gives 100.
std::string Objects(int count, int tickingEvery) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ",";
    s += R"({"name": "O)" + std::to_string(i) + R"(", "components": [{"type": ")" + (i % tickingEvery == 0 ? "Ticking" : "Idle") + "\"}]}";
  }
  return s;
}

// One frame with N components, a tenth of them with Update.
void BM_Frame(benchmark::State& state) {
  BenchWorld world(Objects(static_cast<int>(state.range(0)), 10));
  world.engine->LoadScene("Bench");
  // The first step after the load stays outside the timed loop.
  world.engine->Step();
  for (auto _ : state) world.engine->Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Building and waking a scene of 1,000 objects from its data.
void BM_LoadScene1000Objects(benchmark::State& state) {
  BenchWorld world(Objects(1000, 10));
  for (auto _ : state) {
    world.engine->LoadScene("Bench");
    world.engine->Step();
  }
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sp
