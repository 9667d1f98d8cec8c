// Replays every saved fuzz crash input (regressions/<target>/<file>) through its target's entry
// point, so a fixed fault stays fixed in the normal and sanitizer builds, not only under the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileEntry.h"
#include "PictureDecodeEntry.h"
#include "RemoteConfigEntry.h"
#include "ScriptParseEntry.h"
#include "ScriptRunEntry.h"
#include "SettingsDocumentEntry.h"

namespace sp::fuzz {
namespace {
namespace fs = std::filesystem;

using Entry = std::function<void(std::string_view)>;

// The keys are also the folder names that SavedInputs looks in, so renaming one means renaming its
// folder, or its inputs are silently skipped.
const std::map<std::string, Entry>& Entries() {
  static const std::map<std::string, Entry> entries = {
      {"data_file", LoadDataFile},
      {"script_parse", ParseScriptText},
      {"script_run", RunScriptText},
      {"settings_document", ReadSettingsDocument},
      {"picture_decode", DecodePictureBytes},
      {"remote_config", LaunchWithRemoteConfig},
  };
  return entries;
}

struct Saved {
  std::string target;
  fs::path file;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the target and file name
// in place of raw bytes.
void PrintTo(const Saved& s, std::ostream* os) { *os << s.target << " " << s.file.filename().string(); }

std::vector<Saved> SavedInputs() {
  std::vector<Saved> saved;
  for (const auto& [target, entry] : Entries()) {
    const fs::path dir = fs::path(STORYPICK_FUZZ_REGRESSIONS_DIR) / target;
    // A target without a folder has no saved inputs, which is no error.
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) saved.push_back({target, e.path()});
  }
  // Directory iteration has no fixed order; sorting by path keeps the order of the cases the same
  // on every machine.
  std::sort(saved.begin(), saved.end(), [](const Saved& a, const Saved& b) { return a.file < b.file; });
  return saved;
}

// GoogleTest allows only letters, digits and underscores here, so "crash-1a" under data_file
// becomes "data_file_crash_1a". Names must also be unique: files of one target may not differ in
// punctuation alone.
std::string CaseName(const testing::TestParamInfo<Saved>& info) {
  std::string name = info.param.target + "_" + info.param.file.filename().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

class FuzzRegression : public testing::TestWithParam<Saved> {};

TEST_P(FuzzRegression, ReplaysThroughItsEntryPointWithoutAFault) {
  const Saved& s = GetParam();
  // Binary mode and a whole-buffer copy keep the input byte for byte, zero bytes included; an
  // empty file gives an empty string.
  std::ifstream in(s.file, std::ios::binary);
  ASSERT_TRUE(in) << s.file;
  std::stringstream text;
  text << in.rdbuf();
  // The temporary string lives until the call returns, so the view that the entry point receives
  // stays valid throughout.
  Entries().at(s.target)(text.str());
}

// No saved input is a valid state: nothing has crashed yet.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
INSTANTIATE_TEST_SUITE_P(Saved, FuzzRegression, testing::ValuesIn(SavedInputs()), CaseName);

}  // namespace
}  // namespace sp::fuzz
