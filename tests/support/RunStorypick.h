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

// Runs the storypick executable with `script` on its standard input; files go to `scratch`.
RunResult Storypick(const std::string& args, const std::string& script, const TempDataDir& scratch);

}  // namespace sp::test
