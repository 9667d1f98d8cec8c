#include "DataFileEntry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/GameTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp::fuzz {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTemplatePath = "fuzz/Input";
constexpr const char* kSceneName = "FuzzInput";

// A private copy of data/ for this process, whose build list also names the fuzzed scene; removed
// when the process ends normally.
class DataCopy {
 public:
  DataCopy() {
    std::string pattern = (fs::temp_directory_path() / "storypick-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
    fs::copy(STORYPICK_DATA_DIR, dir_, fs::copy_options::recursive);
    fs::create_directories(dir_ / "resources" / "fuzz");
    Json build = Resources::ReadJsonFile((dir_ / "build.json").string());
    build["scenes"].push_back(kSceneName);
    std::ofstream((dir_ / "build.json").string()) << build.dump();
  }
  ~DataCopy() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  std::string dir() const { return dir_.string(); }
  void Write(const fs::path& relative, std::string_view text) const {
    std::ofstream out(dir_ / relative, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

 private:
  fs::path dir_;
};

const DataCopy& Copy() {
  static const DataCopy copy;
  return copy;
}

const TypeRegistry& Registry() {
  static const TypeRegistry registry = MakeGameRegistry();
  return registry;
}

// A fresh engine over the copy, so nothing decoded from an earlier input is reused.
template <class Fn>
void WithEngine(Fn&& fn) {
  MemoryPreferenceStore prefs;
  EngineOptions options;
  options.dataDir = Copy().dir();
  Engine engine(options, Registry(), prefs);
  fn(engine);
}

}  // namespace

void LoadDataFile(std::string_view text) {
  const DataCopy& copy = Copy();
  copy.Write(fs::path("resources") / (std::string(kTemplatePath) + ".json"), text);
  copy.Write(fs::path("scenes") / (std::string(kSceneName) + ".json"), text);
  WithEngine([](Engine& engine) {
    try {
      engine.resources().LoadTemplate(kTemplatePath);
    } catch (const DataError&) {
      // Refused as bad data: what the executable reports with exit 2.
    }
  });
  // A scene that does not decode is logged and not loaded.
  WithEngine([](Engine& engine) {
    engine.LoadScene(kSceneName);
    engine.Step();
  });
}

}  // namespace sp::fuzz
