#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

// A store on a file in a fresh temp directory, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "storypick-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    store_.emplace((dir_ / "prefs.db").string());
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  sp::SqlitePreferenceStore& Get() { return *store_; }
  std::string Path() const { return (dir_ / "prefs.db").string(); }

 private:
  std::filesystem::path dir_;
  std::optional<sp::SqlitePreferenceStore> store_;
};

// One committed write, as the game does when a setting changes.
void BM_PrefsSetInt(benchmark::State& state) {
  BenchStore store;
  int value = 0;
  for (auto _ : state) store.Get().SetInt("volume", ++value);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
  BenchStore store;
  for (int i = 0; i < 100; ++i) store.Get().SetInt("key" + std::to_string(i), i);
  const std::string key = "key50";
  for (auto _ : state) benchmark::DoNotOptimize(store.Get().GetInt(key));
}
BENCHMARK(BM_PrefsGetInt);

// Opening the player's file at start-up, with the check that it is ours.
void BM_PrefsOpen(benchmark::State& state) {
  BenchStore store;
  for (int i = 0; i < 100; ++i) store.Get().SetInt("key" + std::to_string(i), i);
  for (auto _ : state) sp::SqlitePreferenceStore again(store.Path());
}
BENCHMARK(BM_PrefsOpen);

}  // namespace
