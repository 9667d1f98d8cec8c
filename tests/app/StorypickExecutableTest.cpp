#include <gtest/gtest.h>

#include <string>

#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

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
