/*
 * Checks the script parser and the runner that plays its commands. Texts go through ParseScript,
 * which numbers lines from 1, or through ParseScriptLine, which is handed the number to report; a
 * ScriptError must carry that number and a reason. The tables cover accepted forms, bad commands,
 * numeric bounds and the two length limits. The last test feeds parsed commands to a ScriptRunner
 * and counts the engine's frames, so a number is followed from text to play.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "support/TestWorld.h"

namespace sp {
namespace {

TEST(Script, ParsesCommandsAndSkipsBlanksAndComments) {
  const auto commands = ParseScript("# a comment\n\nrun 1.5\npress OnPlay 3   # tap it\nuntil log ID 3 max 20\nanswer right\n");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].line, 3);
  // The trailing comment and the spaces before it are gone from the command's text.
  EXPECT_EQ(commands[1].Text(), "press OnPlay 3");
  // The verb and the max clause are taken out of the words; the limit lands in maxSeconds.
  EXPECT_EQ(commands[2].words, (std::vector<std::string>{"log", "ID", "3"}));
  EXPECT_EQ(commands[2].maxSeconds, 20.0);
  EXPECT_FALSE(commands[3].maxSeconds);
}

TEST(Script, ABadLineNamesItsNumberAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"run 1\nfly away\n", 2, "unknown command \"fly\""},
      {"run soon\n", 1, "run takes a number of seconds"},
      {"run -1\n", 1, "run takes a number of seconds"},
      {"frames 2.5\n", 1, "frames takes a whole number"},
      {"\n\npress\n", 3, "usage: press METHOD [ARG]"},
      {"answer maybe\n", 1, "usage: answer right|wrong"},
      {"until sunrise\n", 1, "usage: until"},
      {"until dawn breaks\n", 1, "until waits for scene, log, active, inactive or tappable"},
      {"until scene Home max never\n", 1, "max takes a number of seconds"},
      {"call GameManager\n", 1, "usage: call TYPE.METHOD [ARG]"},
  };
  for (const auto& c : cases) {
    try {
      ParseScript(c.text);
      // Reaching this line means no exception came; ADD_FAILURE records it and lets the remaining
      // rows run.
      ADD_FAILURE() << c.text << " parsed";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

// Each number is parsed once, by the parser; what it accepts is what runs, and anything out of its
// stated bounds (or not a number at all) is a line error before anything plays.
TEST(Script, NumbersAreCheckedAgainstTheirStatedBounds) {
  struct Case {
    const char* name;
    const char* line;
    const char* error;  // empty: accepted
  };
  // Rows that quote the whole message pin the range and the echoed input; shorter fragments pin
  // the wording alone. The range for run starts at 0, while max must be above 0.
  const Case cases[] = {
      {"tiny positive seconds", "run 1e-310", ""},
      {"an hour of game time", "run 3600", ""},
      {"frames at the bound", "frames 1000000", ""},
      {"wait at the bound", "until scene Home max 3600", ""},
      {"frames in exponent form", "frames 1e3", "frames takes a whole number (digits) from 0 to 1000000, not \"1e3\""},
      {"frames far out of range", "frames 1e20", "frames takes a whole number"},
      {"frames past the bound", "frames 99999999999", "frames takes a whole number (digits) from 0 to 1000000"},
      {"frames past long long", "frames 99999999999999999999", "frames takes a whole number"},
      {"negative frames", "frames -1", "frames takes a whole number"},
      {"frames with a junk suffix", "frames 10x", "frames takes a whole number"},
      {"seconds past the bound", "run 1e12", "run takes a number of seconds from 0 to 3600, not \"1e12\""},
      {"seconds near the double's end", "run 1e308", "run takes a number of seconds from 0 to 3600"},
      {"infinite seconds", "run inf", "run takes a number of seconds"},
      {"negative infinity", "run -inf", "run takes a number of seconds"},
      {"not a number", "run nan", "run takes a number of seconds"},
      {"negative seconds", "run -0.5", "run takes a number of seconds"},
      {"seconds with a junk suffix", "run 2x", "run takes a number of seconds from 0 to 3600, not \"2x\""},
      {"wait past the bound", "until scene Home max 1e308", "max takes a number of seconds above 0, at most 3600"},
      {"infinite wait", "until scene Home max inf", "max takes a number of seconds above 0"},
      {"no wait at all", "until scene Home max 0", "max takes a number of seconds above 0"},
      {"negative wait", "until scene Home max -5", "max takes a number of seconds above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The 7 is an arbitrary line number that a thrown error must hand back unchanged.
      const auto command = ParseScriptLine(c.line, 7);
      EXPECT_STREQ(c.error, "") << c.line << " was accepted";
      ASSERT_TRUE(command);
      // 1e-310 lies below the smallest normal double, about 2.2e-308, and must still count as a
      // number.
      if (command->verb == "run") {
        ASSERT_TRUE(command->seconds);
        EXPECT_TRUE(std::isfinite(*command->seconds));
      }
      if (command->verb == "frames") {
        EXPECT_TRUE(command->frames);
      }
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(c.error), "") << c.line << ": " << e.what();
      EXPECT_EQ(e.line(), 7);
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(Script, LongLinesAndLongScriptsAreRefusedWhereTheyCross) {
  // The five characters of the verb and its space come on top of the limit. The line is placed
  // second, so the error has to report 2.
  const std::string longLine = "show " + std::string(kMaxScriptLineLength, 'A');
  try {
    ParseScript("run 1\n" + longLine + "\n");
    ADD_FAILURE() << "a line of " << longLine.size() << " characters parsed";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_NE(std::string(e.what()).find("longer than 4096 characters"), std::string::npos) << e.what();
  }
  // Comment lines of 1000 characters: the bound is crossed in the 1049th.
  const std::string comment = "#" + std::string(999, 'c') + "\n";
  std::string script;
  while (script.size() <= kMaxScriptBytes) script += comment;
  try {
    ParseScript(script);
    ADD_FAILURE() << "a script of " << script.size() << " bytes parsed";
  } catch (const ScriptError& e) {
    // Each comment line has 1000 bytes with its newline: 1048576 / 1000 gives 1048 whole lines
    // that fit, and the next one, 1049, crosses the limit.
    EXPECT_EQ(e.line(), static_cast<int>(kMaxScriptBytes / comment.size()) + 1);
    EXPECT_NE(std::string(e.what()).find("the script is longer than 1048576 bytes"), std::string::npos) << e.what();
  }
  // A script of exactly the limit is still accepted.
  EXPECT_NO_THROW(ParseScript(std::string(kMaxScriptBytes, '\n')));
}

// The runner plays what the parser read: a thousand frames are a thousand, not one.
TEST(ScriptRunner, PlaysTheParsedNumbers) {
  struct Case {
    const char* line;
    long long frames;
  };
  // The expected counts follow 60 frames a second: 0.5 s gives 30, 2 s gives 120, and a span far
  // shorter than a frame gives none.
  const Case cases[] = {{"frames 1000", 1000}, {"frames 0", 0}, {"run 1e-310", 0}, {"run 0.5", 30}, {"run 2", 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    test::TestWorld world;
    world.data.Scenes({{"Main", "[]"}});
    Engine& engine = world.Open("Main");
    ScriptRunner runner(engine);
    world.Frames(1);  // the first frame is frame 0
    // The count is compared as a difference, so the frame already stepped does not enter into it.
    const int64_t before = engine.clock().frameCount;
    runner.Execute(*ParseScriptLine(c.line, 1));
    EXPECT_EQ(engine.clock().frameCount - before, c.frames);
  }
}

}  // namespace
}  // namespace sp
