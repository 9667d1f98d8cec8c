#include "support/RunStorypick.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace sp::test {

std::vector<std::string> RunResult::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

RunResult Storypick(const std::string& args, const std::string& script, const TempDataDir& scratch) {
  const std::string scriptFile = scratch.path() + "/script.txt";
  const std::string errFile = scratch.path() + "/stderr.txt";
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(STORYPICK_BINARY) + " " + args + " < " + scriptFile + " 2> " + errFile;
  RunResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::getline(in, run.err, '\0');
  return run;
}

std::string FirstErrorLine(const RunResult& run) {
  for (const std::string& line : run.Lines())
    if (line.find("log error") != std::string::npos && line.find("log error ---------------------------") == std::string::npos)
      return line;
  return "";
}

}  // namespace sp::test
