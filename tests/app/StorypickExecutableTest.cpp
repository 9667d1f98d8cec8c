/*
 * Runs the built program and judges it by exit code, standard output and error text. One test
 * plays a script twice and wants identical traces; the other walks a table of good and bad
 * arguments, scripts and data. The codes separate the kinds of failure: 2 for input that is
 * refused, 1 for a command that fails in play, 0 for a finished run. Broken data is built in
 * temporary folders, so the shipped data stays untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// The scene name comes last so that a table row can append a letter and ask for the scene Demox.
const std::string kDemo = std::string("--data ") + STORYPICK_DATA_DIR + " --scene Demo";

TEST(StorypickExecutable, TheSameScriptGivesTheSameTrace) {
  TempDataDir scratch;
  const std::string script = "run 2.5\npress Resume\nrun 3\nshow Story/Girl\nprefs\n";
  const RunResult first = Storypick("--headless --script - " + kDemo, script, scratch);
  const RunResult second = Storypick("--headless --script - " + kDemo, script, scratch);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Equality of the whole output means that nothing that differs between runs, such as wall-clock
  // time or a memory address, may enter the trace.
  EXPECT_EQ(first.out, second.out);
  // At 60 frames a second, frame 120 is second 2, inside the first run of 2.5 s, so Resume is
  // pressed after the pause.
  EXPECT_NE(first.out.find("t=2.000 f=120 call TimelinePlayer.Pause"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("input tap Canvas/ResumeButton"), std::string::npos);
}

TEST(StorypickExecutable, ExitCodesSayWhatWentWrong) {
  TempDataDir scratch;
  TempDataDir badData;
  badData.Scenes({{"Main", R"([{"name": "X", "components": [{"type": "Nope"}]}])"}});
  // The shipped data with level 2's second answer neither button: refused at start-up.
  TempDataDir brokenLevel;
  // The edit below must not reach the shipped level, so it is made on a full copy.
  std::filesystem::copy(STORYPICK_DATA_DIR, brokenLevel.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  Json level2 = Resources::ReadJsonFile(brokenLevel.path() + "/resources/level/Level2.json");
  // Index 1 is the second answer, which the error text calls question 1, counting from 0; the
  // value 3 is outside the allowed 1 and 2.
  for (auto& c : level2["components"])
    if (c["type"] == "LevelData") c["answer"][1] = 3;
  brokenLevel.Write("resources/level/Level2.json", level2.dump(1));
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
      {"script is a directory", "--headless --script " + scratch.path() + " " + kDemo, "", 2,
       "script \"" + scratch.path() + "\" is a directory"},
      {"script missing", "--headless --script " + scratch.path() + "/none.txt " + kDemo, "", 2, "none.txt\" cannot be read"},
      {"script too long", "--headless --script - " + kDemo, std::string(2 * 1024 * 1024, '\n'), 2,
       "script line 1048577: the script is longer than 1048576 bytes"},
      {"frames in exponent form", "--headless --script - " + kDemo, "run 1\nframes 1e3\n", 2,
       "script line 2: frames takes a whole number (digits) from 0 to 1000000, not \"1e3\""},
      {"endless run", "--headless --script - " + kDemo, "run 1e12\n", 2, "script line 1: run takes a number of seconds from 0 to 3600"},
      {"frame step too small", "--headless --script - --dt 1e-300 " + kDemo, "run 1\n", 2, "--dt takes seconds from 0.001 to 1"},
      {"broken level", "--headless --script - --data " + brokenLevel.path() + " --scene Game", "run 1\n", 2,
       "Level2.json: $: level/Level2, question 1: the answer is 3; it must be 1 or 2"},
      {"bad prefs file", "--headless --script - " + kDemo + " --prefs " + scratch.path() + "/script.txt", "run 1\n", 2, "script.txt"},
  };
  for (const auto& c : cases) {
    const RunResult run = Storypick(c.args, c.script, scratch);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
    if (c.exitCode != 0) {
      // The first newline must also be the last character, which leaves exactly one line of error
      // text for each failing run.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": one line: " << run.err;
    }
  }
}

}  // namespace
}  // namespace sp::test
