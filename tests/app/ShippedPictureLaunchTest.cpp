/*
 * Launches the program headless with a remote configuration that names a menu-ad picture, and
 * checks from its trace whether that picture was read. Each table row pairs a source of the
 * configuration with a picture address; Args puts the configuration in place and builds the
 * command line, and the test body runs it and searches the output. A configuration from a local
 * file or the kept copy may name a file inside the data folder, while one served over HTTP may
 * not.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/RunStorypick.h"
#include "support/TestPictures.h"

namespace sp::test {
namespace {

// A configuration that switches the menu ad on with `picture`.
std::string MenuAdConfig(const std::string& picture) {
  // The address goes into the JSON text unescaped, so it must hold no quote or backslash.
  return R"({"needMenuAd": "yes", "externalimage": ")" + picture + R"(", "addtitle": "Velmor Dash 3"})";
}

// Where the run's remote configuration comes from decides whether its picture may be a local file.
enum class Source { FilePath, FileAddress, KeptFromAnEarlyLaunch, HttpEndpoint };

struct PictureRoad {
  const char* name;
  Source source;
  const char* picture;  // "{scratch}" stands for the test's own folder, outside the data folder
  bool shown;           // the menu ad shows the shipped picture; else the launch goes straight on
  const char* netLine;  // a fragment of the picture's last net line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureRoad; failures then print the row's name.
void PrintTo(const PictureRoad& r, std::ostream* os) { *os << r.name; }

class ShippedPicture : public ::testing::TestWithParam<PictureRoad> {
 protected:
  // Call it before the run: it writes the file or sets up the server that the returned arguments
  // point to.
  std::string Args(const PictureRoad& road, const std::string& config) {
    std::string args = std::string("--headless --script - --trace log,net,ui,scene --data ") + STORYPICK_DATA_DIR;
    switch (road.source) {
      case Source::FilePath:
        scratch.Write("config.json", config);
        return args + " --remote-config " + scratch.path() + "/config.json";
      case Source::FileAddress:
        scratch.Write("config.json", config);
        return args + " --remote-config " + FileUrl(scratch.path() + "/config.json");
      case Source::KeptFromAnEarlyLaunch:  // no endpoint: the configuration kept beside the preferences
        // The kept copy's path is the preferences path with .remote-config.json added, so both
        // must start with the same prefs.db.
        scratch.Write("prefs.db.remote-config.json", config);
        return args + " --prefs " + scratch.path() + "/prefs.db";
      case Source::HttpEndpoint:
        server.Serve("/config", {LocalHttpServer::Act::Answer, 200, config});
        return args + " --remote-config " + server.Url("/config");
    }
    return args;
  }
  TempDataDir scratch;
  LocalHttpServer server;
};

TEST_P(ShippedPicture, IsReadOnlyFromTheDataFolderForAConfigurationFromThisMachine) {
  const PictureRoad& road = GetParam();
  std::string picture = road.picture;
  if (const size_t at = picture.find("{scratch}"); at != std::string::npos) picture.replace(at, 9, scratch.path());
  // A real picture stands at the outside address, so a refusal cannot come from an absent file.
  scratch.Write("outside.png", PngBytes(2, 2));
  const RunResult run = Storypick(Args(road, MenuAdConfig(picture)),
                                  road.shown ? "until active Canvas/MenuAd/Panel max 5\n" : "until scene Home max 5\n", scratch);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const auto lines = run.Lines();
  EXPECT_GE(FindLine(lines, "log info uuu => Key: externalimage | Value: " + picture), 0) << run.out;
  // The net image line is taken if there is one, otherwise the net failed line.
  const long last = FindLine(lines, "net image " + picture) >= 0 ? FindLine(lines, "net image " + picture)
                                                                 : FindLine(lines, "net failed " + picture);
  ASSERT_GE(last, 0) << run.out;
  EXPECT_NE(lines[static_cast<size_t>(last)].find(road.netLine), std::string::npos) << lines[static_cast<size_t>(last)];
  // The two counts exclude each other: a shown ad holds the launch back from Home, a refused
  // picture lets it go on.
  EXPECT_EQ(CountLines(lines, "ui sprite Canvas/MenuAd/Panel/Picture menu-ad.png"), road.shown ? 1 : 0);
  EXPECT_EQ(CountLines(lines, "scene load Home"), road.shown ? 0 : 1);
}

constexpr const char* kShipped = "file:pictures/menu-ad.png";

// The first four rows keep the address and vary the source; the last two keep a local source and
// vary the address. The names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ShippedPicture,
    ::testing::Values(
        PictureRoad{"AFilePath", Source::FilePath, kShipped, true, "texture 64x64"},
        PictureRoad{"AFileAddress", Source::FileAddress, kShipped, true, "texture 64x64"},
        PictureRoad{"TheKeptConfiguration", Source::KeptFromAnEarlyLaunch, kShipped, true, "texture 64x64"},
        PictureRoad{"AServerNeverReadsAFile", Source::HttpEndpoint, kShipped, false,
                    "failed file:pictures/menu-ad.png \"file addresses are not allowed for this request\""},
        PictureRoad{"AFileOutsideTheDataFolder", Source::FilePath, "file://{scratch}/outside.png", false,
                    "refused \"the file lies outside the folder of local pictures\""},
        PictureRoad{"UpOutOfTheDataFolder", Source::FilePath, "file:../README.md", false,
                    "refused \"the file lies outside the folder of local pictures\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sp::test
