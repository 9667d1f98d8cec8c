#pragma once
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace sp::test {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> Lines() const;
};

// The first error line of a run, leaving out the launch's own separator line (the start-up logs it
// at error level); empty when there is none.
std::string FirstErrorLine(const RunResult& run);

// Runs the storypick executable with `script` on its standard input; files go to `scratch`.
RunResult Storypick(const std::string& args, const std::string& script, const TempDataDir& scratch);

}  // namespace sp::test
