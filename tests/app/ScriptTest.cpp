#include <gtest/gtest.h>

#include "app/Script.h"

namespace sp {
namespace {

TEST(Script, ParsesCommandsAndSkipsBlanksAndComments) {
  const auto commands = ParseScript("# a comment\n\nrun 1.5\npress OnPlay 3   # tap it\nuntil log ID 3 max 20\nanswer right\n");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].Text(), "press OnPlay 3");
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
      ADD_FAILURE() << c.text << " parsed";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace sp
