/*
 * Sends three requests through the engine's own HttpClient and reads back the lines they leave in
 * the trace. The engine is stepped until the last request is done, because the outcomes come in
 * while it runs. All three addresses appear first, then the outcomes in the same order, with
 * status and body size or, for the dropped connection, an error.
 */
#include <gtest/gtest.h>

#include "platform/net/Network.h"
#include "support/LocalHttpServer.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// Every request shows in the trace as `net`: its address when sent, its outcome when it ends.
TEST(NetworkTraceThread, EachRequestShowsItsAddressThenItsOutcomeStatusAndSize) {
  LocalHttpServer server;
  server.Serve("/doc", {LocalHttpServer::Act::Answer, 200, "hello"});
  server.Serve("/gone", {LocalHttpServer::Act::Answer, 500, "oops"});
  server.Serve("/reset", {LocalHttpServer::Act::Reset, 200, ""});
  TestWorld world;
  world.data.Scenes({{"Empty", "[]"}});
  Engine& engine = world.Open("Empty");
  HttpClient& http = Network::Of(engine).http();
  Async<HttpResponse> ok = http.Get({server.Url("/doc")});
  Async<HttpResponse> error = http.Get({server.Url("/gone")});
  Async<HttpResponse> reset = http.Get({server.Url("/reset")});
  // Waiting for the last request is enough because the outcomes come in the order sent. The count
  // only stops a test that hangs, at no less than 100 seconds of sleep.
  for (int i = 0; i < 100000 && !reset.done(); ++i) {
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(reset.done());
  const auto lines = world.TraceOf("net");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "get " + server.Url("/doc"));
  EXPECT_EQ(lines[1], "get " + server.Url("/gone"));
  EXPECT_EQ(lines[2], "get " + server.Url("/reset"));
  // Five bytes for "hello" and four for "oops" below. The 500 is also "done", since the server did
  // answer.
  EXPECT_EQ(lines[3], "done " + server.Url("/doc") + " status 200 bytes 5");
  EXPECT_EQ(lines[4], "done " + server.Url("/gone") + " status 500 bytes 4");
  // The text in quotes comes from the failed transfer, so just the start of the line is fixed.
  EXPECT_EQ(lines[5].rfind("failed " + server.Url("/reset") + " \"", 0), 0u) << lines[5];
}

}  // namespace
}  // namespace sp::test
