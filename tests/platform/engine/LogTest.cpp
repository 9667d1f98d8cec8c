/*
 * Sends two lines through one Log into a console stream, a file and a capturing sink, and checks
 * that the three agree on text, level and order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(Log, EverySinkGetsEachLineWithItsLevel) {
  TempDataDir dir;
  const std::string file = dir.path() + "/game.log";
  std::ostringstream console;
  auto capture = std::make_shared<CaptureLogSink>();
  Log log;
  log.AddSink(std::make_shared<ConsoleLogSink>(console));
  log.AddSink(std::make_shared<FileLogSink>(file));
  log.AddSink(capture);
  log.Info("Audio");
  log.Error("Level template \"level/Level11\" not found");
  const std::string expected = "info: Audio\nerror: Level template \"level/Level11\" not found\n";
  EXPECT_EQ(console.str(), expected);
  // Read while the log and its file sink are still alive, so closing the file cannot be what put
  // the lines there.
  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), expected) << "each line is on disk as soon as it is written";
  EXPECT_EQ(capture->Count(LogLevel::Info, "Audio"), 1);
  EXPECT_TRUE(capture->Contains(LogLevel::Error, "Level11"));
  // The text was logged as an error, so a match here would mean the level is ignored.
  EXPECT_FALSE(capture->Contains(LogLevel::Info, "Level11"));
}

}  // namespace
}  // namespace sp::test
