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

// The text of examples/<name>.
std::string ReadExample(const std::string& name);
// Reading a trace: the first line holding `fragment` at or after line `from` (or -1), how many
// lines hold it, and the time of a line ("t=3.700 f=222 ..." -> 3.7).
long FindLine(const std::vector<std::string>& lines, const std::string& fragment, long from = 0);
int CountLines(const std::vector<std::string>& lines, const std::string& fragment);
double TimeOfLine(const std::string& line);

}  // namespace sp::test
