/*
 * Launches Storypick headless with an argument string and a short script, then judges each run by
 * its exit code and by fragments of its output. Where a test claims repeatability, it runs the
 * same command twice and compares the whole output. The configuration comes from the bundled data,
 * a file or a local HTTP server, and the log lines show which source won. A scratch directory made
 * per test holds the files the arguments point to.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/LocalHttpServer.h"
#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

const std::string kData = std::string("--data ") + STORYPICK_DATA_DIR;

bool Has(const RunResult& r, const std::string& fragment) { return r.out.find(fragment) != std::string::npos; }

// The shipped launch: the loading scene, the configuration, the hand-over, the scene that follows.
TEST(LaunchExecutable, AFreshMachineWithoutNetworkLaunchesIntoTheNextSceneRepeatably) {
  TempDataDir scratch;
  scratch.Write("offline.json", R"({"reachability": "none"})");
  const std::string args = "--headless --script - " + kData + " --device " + scratch.path() + "/offline.json";
  // Both runs get the same arguments and the same scratch directory, so anything the first leaves
  // there that alters the second shows up as a difference in output.
  const RunResult first = Storypick(args, "until scene Home max 5\n", scratch);
  const RunResult second = Storypick(args, "until scene Home max 5\n", scratch);
  ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_TRUE(Has(first, "scene load Loading"));
  EXPECT_TRUE(Has(first, "log info uuu => Key: needMenuAd | Value: no"));  // the bundled configuration
  // The dashes are followed by the value of needMenuAd, here the bundled "no".
  EXPECT_TRUE(Has(first, "log error ---------------------------no"));
  EXPECT_TRUE(Has(first, "startup OrvAds.StartIntilizeAds"));
  EXPECT_TRUE(Has(first, "scene load Home"));
}

TEST(LaunchExecutable, TheRemoteConfigOptionFetchesFromAFileAndABadOneFallsBackToTheBundled) {
  TempDataDir scratch;
  scratch.Write("config.json", R"({"addtitle": "From the file"})");
  // The text stops after the colon, so it cannot be parsed as JSON.
  scratch.Write("broken.json", R"({"addtitle": )");
  const RunResult fetched = Storypick("--headless --script - " + kData + " --remote-config " + scratch.path() +
                                          "/config.json --trace log,net",
                                      "until scene Home max 10\n", scratch);
  ASSERT_EQ(fetched.exitCode, 0) << fetched.err << fetched.out;
  EXPECT_TRUE(Has(fetched, "log info uuu => Key: addtitle | Value: From the file"));
  // The bundled configuration has needMenuAd, as the first test shows. Its absence here means a
  // fetched document replaces the bundled one and is not merged into it.
  EXPECT_FALSE(Has(fetched, "Key: needMenuAd"));
  EXPECT_TRUE(Has(fetched, "net get file://"));
  const RunResult broken = Storypick("--headless --script - " + kData + " --remote-config " + scratch.path() +
                                         "/broken.json --trace log",
                                     "until scene Home max 10\n", scratch);
  ASSERT_EQ(broken.exitCode, 0) << broken.err << broken.out;
  EXPECT_TRUE(Has(broken, "log info uuu => Key: addtitle | Value: Velmor Dash 3"));
}

// However fast the server answers, each response lands in the frame after its request.
TEST(LaunchExecutable, AFetchOverHttpGivesTheSameTraceOnEveryRun) {
  // One server covers both runs because the trace contains its URL; a server per run could get
  // another port and make the outputs differ.
  LocalHttpServer server;
  const std::string config = R"({"Ratenum": 4, "needMenuAd": "no"})";
  server.Serve("/config", {LocalHttpServer::Act::Answer, 200, config});
  TempDataDir scratch;
  const std::string args =
      "--headless --script - " + kData + " --remote-config " + server.Url("/config") + " --trace scene,log,net,startup";
  const RunResult first = Storypick(args, "until scene Home max 5\n", scratch);
  const RunResult second = Storypick(args, "until scene Home max 5\n", scratch);
  ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_TRUE(Has(first, "net done " + server.Url("/config") + " status 200 bytes " + std::to_string(config.size())));
  EXPECT_TRUE(Has(first, "log info uuu => Key: Ratenum | Value: 4"));
  // One request per run: the second launch asks again and does not reuse the first answer.
  EXPECT_EQ(server.Hits("/config"), 2);
}

TEST(LaunchExecutable, TheRemoteConfigOptionNeedsAValue) {
  TempDataDir scratch;
  // First no word follows the option, then an empty one; both must end with exit code 2.
  EXPECT_EQ(Storypick("--headless --script - " + kData + " --remote-config", "", scratch).exitCode, 2);
  EXPECT_EQ(Storypick("--headless --script - " + kData + " --remote-config ''", "", scratch).exitCode, 2);
}

}  // namespace
}  // namespace sp::test
