// The whole journey headless, as `storypick --headless --autoplay` plays it: launched in "Home",
// Play, every level won through the victory dialogs' next buttons, into the end screen. Wall time
// against game time, in process and as a whole process (start-up and exit included), and the
// process's peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/LevelCommands.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"

extern char** environ;

namespace sp {
namespace {

// Game seconds of one journey, with the session's engine clock at the end.
double PlayJourney() {
  CommandLine cl;
  cl.headless = true;
  cl.dataDir = STORYPICK_DATA_DIR;
  auto session = Session::Open(cl);
  ScriptRunner runner(session->engine());
  Autoplay(runner, 0);
  if (session->engine().activeSceneName() != "End") throw std::runtime_error("the journey did not reach the end screen");
  return session->engine().clock().time;
}

void BM_JourneyInProcess(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    gameSeconds += PlayJourney();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_JourneyInProcess)->Unit(benchmark::kMillisecond);

// One run of the executable with its trace going to /dev/null; its peak resident memory in KiB.
long SpawnJourney() {
  const std::string binary = STORYPICK_BINARY;
  const std::string data = STORYPICK_DATA_DIR;
  const char* argv[] = {binary.c_str(), "--headless", "--autoplay", "--data", data.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + binary);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(binary + " --headless --autoplay failed");
  return usage.ru_maxrss;
}

void BM_JourneyWholeProcess(benchmark::State& state) {
  const double gameSeconds = PlayJourney();  // the run is deterministic: the same game time each time
  double wallSeconds = 0;
  long peakKiB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    peakKiB = std::max(peakKiB, SpawnJourney());
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["game_s"] = gameSeconds;
  state.counters["times_real_time"] = gameSeconds * static_cast<double>(state.iterations()) / wallSeconds;
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_JourneyWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sp
