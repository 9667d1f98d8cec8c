/*
 * Runs the game's executable as a child process and reads back its output. Storypick passes the
 * script and collects errors through files in the scratch folder and fills a RunResult; Lines
 * splits the standard output, and the search helpers work on those lines.
 */
#include "support/RunStorypick.h"

#include <sys/wait.h>

#include <algorithm>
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
  // Standard error goes to a file, so there is a single pipe to read to its end and the child
  // cannot block on a second one.
  const std::string command = std::string(STORYPICK_BINARY) + " " + args + " < " + scriptFile + " 2> " + errFile;
  RunResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  const int status = pclose(pipe);
  // The value -1 also stands for a shell that was ended by a signal.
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

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(STORYPICK_EXAMPLES_DIR) + "/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A negative start counts as 0; without the clamp the cast would make it huge and skip every line.
long FindLine(const std::vector<std::string>& lines, const std::string& fragment, long from) {
  for (size_t i = static_cast<size_t>(std::max(0L, from)); i < lines.size(); ++i)
    if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
  return -1;
}

int CountLines(const std::vector<std::string>& lines, const std::string& fragment) {
  int n = 0;
  for (const auto& l : lines) n += l.find(fragment) != std::string::npos;
  return n;
}

// Skipping "t=" leaves "3.700 f=222", and stod stops at the space; a line with no number there
// throws.
double TimeOfLine(const std::string& line) { return std::stod(line.substr(2)); }

}  // namespace sp::test
