// The shipped levels played through headless, answering right: wall time against game time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/LevelCommands.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"

namespace sp {
namespace {

void BM_AutoplayAllLevels(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = STORYPICK_DATA_DIR;
    cl.scene = "Game";
    const auto start = std::chrono::steady_clock::now();
    auto session = Session::Open(cl);
    ScriptRunner runner(session->engine());
    Autoplay(runner, 0);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += session->engine().clock().time;
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_AutoplayAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sp
