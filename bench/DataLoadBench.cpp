// Data loading: start-up's check of the level templates, their instantiation, and the scene "Game".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp {
namespace {

constexpr int kLevels = 10;

struct ShippedData {
  TypeRegistry registry = MakeGameRegistry();
  MemoryPreferenceStore prefs;
  std::unique_ptr<Engine> engine = Open();

  std::unique_ptr<Engine> Open() { return std::make_unique<Engine>(EngineOptions{STORYPICK_DATA_DIR}, registry, prefs); }
};

std::string LevelPath(int n) { return "level/Level" + std::to_string(n); }

// The first load of every level template, as start-up does it; the time per template is the
// figure divided by 10.
void BM_StartupLevelTemplates(benchmark::State& state) {
  ShippedData data;
  for (auto _ : state) {
    state.PauseTiming();
    data.engine = data.Open();
    state.ResumeTiming();
    for (int n = 1; n <= kLevels; ++n) benchmark::DoNotOptimize(data.engine->resources().LoadTemplate(LevelPath(n)));
  }
  state.SetItemsProcessed(state.iterations() * kLevels);
}
BENCHMARK(BM_StartupLevelTemplates)->Unit(benchmark::kMicrosecond);

// One instance of a loaded level template, woken and destroyed again.
void BM_InstantiateLevelTemplate(benchmark::State& state) {
  ShippedData data;
  Engine& engine = *data.engine;
  const TemplatePtr tpl = engine.resources().LoadTemplate(LevelPath(3));
  engine.Step();
  for (auto _ : state) {
    GameObject* go = engine.Instantiate(*tpl);
    if (go) engine.Destroy(*go);
    engine.Step();
  }
}
BENCHMARK(BM_InstantiateLevelTemplate)->Unit(benchmark::kMicrosecond);

// Loading the scene "Game" again: its objects and the level it instantiates.
void BM_LoadGameScene(benchmark::State& state) {
  ShippedData data;
  Engine& engine = *data.engine;
  for (auto _ : state) {
    engine.LoadScene("Game");
    engine.Step();
  }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sp
