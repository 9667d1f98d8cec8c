#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace sp {

// Bad arguments: exit 2 with the reason.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::string dataDir = "data";
  std::optional<std::string> prefsFile;
  std::optional<std::string> deviceFile;
  std::optional<std::string> scene;
  std::optional<std::string> remoteConfig;  // the remote configuration's endpoint: a URL or a file
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;
  std::set<std::string> traceCategories;  // empty: all
  std::optional<int> autoplayLevels;      // --autoplay [N]; 0 means to the last level
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();
// The storypick executable: 0 done, 1 a script command failed, 2 bad arguments, script or data.
int RunStorypick(int argc, const char* const* argv);

}  // namespace sp
