#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/TestWorld.h"

namespace sp::test {
namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the storypick executable with a script on its standard input.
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

const std::string kDemo = std::string("--data ") + STORYPICK_DATA_DIR + " --scene Demo";

TEST(StorypickExecutable, TheSameScriptGivesTheSameTrace) {
  TempDataDir scratch;
  const std::string script = "run 2.5\npress Resume\nrun 3\nshow Story/Girl\nprefs\n";
  const RunResult first = Storypick("--headless --script - " + kDemo, script, scratch);
  const RunResult second = Storypick("--headless --script - " + kDemo, script, scratch);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("t=2.000 f=120 call TimelinePlayer.Pause"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("input tap Canvas/ResumeButton"), std::string::npos);
}

TEST(StorypickExecutable, ExitCodesSayWhatWentWrong) {
  TempDataDir scratch;
  TempDataDir badData;
  badData.Scenes({{"Main", R"([{"name": "X", "components": [{"type": "Nope"}]}])"}});
  struct Case {
    const char* what;
    std::string args;
    std::string script;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {"done", "--headless --script - " + kDemo, "run 0.1\n", 0, ""},
      {"unknown argument", "--headless --frobnicate", "", 2, "unknown argument \"--frobnicate\""},
      {"script without headless", "--script x", "", 2, "--script goes with --headless"},
      {"bad script line", "--headless --script - " + kDemo, "run 1\njump\n", 2, "script line 2: unknown command \"jump\""},
      {"bad data", "--headless --script - --data " + badData.path(), "run 1\n", 2, "unknown component type \"Nope\""},
      {"unknown scene", "--headless --script - " + kDemo + "x", "run 1\n", 2, "no scene \"Demox\""},
      {"command failed", "--headless --script - " + kDemo, "run 0.1\npress Nothing\n", 1, "line 2: press Nothing: no button is bound to it"},
      {"wait ran out", "--headless --script - " + kDemo, "until scene Elsewhere max 0.5\n", 1, "not reached within 0.5 s"},
      {"bad prefs file", "--headless --script - " + kDemo + " --prefs " + scratch.path() + "/script.txt", "run 1\n", 2, "script.txt"},
  };
  for (const auto& c : cases) {
    const RunResult run = Storypick(c.args, c.script, scratch);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
    if (c.exitCode != 0) {
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": one line: " << run.err;
    }
  }
}

}  // namespace
}  // namespace sp::test
