/*
 * Downloads pictures through the engine's ImageDownloader, from a local server and from files, and
 * checks the result together with the "net" lines of the trace. A download is started by a call
 * and finishes while the world runs frames, so Await keeps stepping frames until it is done. A
 * result falls into one of three groups: a texture, a body that did not decode, or no data at all.
 * LocalPictures adds a folder that file addresses must stay inside, with links leading out of it
 * to test the boundary.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>

#include "platform/net/ImageDownloader.h"
#include "support/LocalHttpServer.h"
#include "support/TestPictures.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {
using Act = LocalHttpServer::Act;

class ImageDownloads : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty scene is enough: the downloads need a running engine to step, not any objects.
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    world.Frames(1);
    ImageDownloader& d = downloader();
    // Short limits let the hanging and endless roads finish within the test; the 64 KiB bound is
    // large enough for the pictures used here.
    d.options.connectTimeoutSeconds = 2;
    d.options.totalTimeoutSeconds = 0.5;
    d.options.maxBodyBytes = 64 * 1024;
  }
  ImageDownloader& downloader() { return ImageDownloader::Of(world.engine()); }
  // Runs frames until the download ends; the bound only guards against a hung test.
  ImageDownload Await(Async<ImageDownload> op) {
    // The deadline uses the real clock, because the requests take real time however many frames
    // are run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!op.done() && std::chrono::steady_clock::now() < deadline) {
      // Stepping frames is what lets the download complete; the short sleep gives the network time
      // without spinning.
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(op.done());
    return op.value();
  }
  ImageDownload Get(const std::string& path) { return Await(downloader().Download(server.Url(path))); }

  LocalHttpServer server;
  TestWorld world;
};

TEST_F(ImageDownloads, APictureArrivesInALaterFrameAsATextureAndIsTraced) {
  const std::string png = PngBytes(40, 20);
  server.Serve("/pics/promo.png", {Act::Answer, 200, png});
  // Taken before the call, so the later comparison shows that at least one frame passed before the
  // result arrived.
  const auto frame = world.engine().clock().frameCount;
  Async<ImageDownload> op = downloader().Download(server.Url("/pics/promo.png"));
  EXPECT_FALSE(op.done()) << "never within the call";
  const ImageDownload d = Await(op);
  EXPECT_GT(world.engine().clock().frameCount, frame);
  EXPECT_FALSE(d.noData);
  EXPECT_EQ(d.status, 200);
  EXPECT_EQ(d.bytes, png.size());
  ASSERT_TRUE(d.texture) << d.decodeError;
  EXPECT_EQ(d.texture->name, "promo.png");
  EXPECT_EQ(d.texture->width, 40);
  EXPECT_EQ(d.texture->height, 20);
  const std::string url = server.Url("/pics/promo.png");
  // The trace holds the request, its outcome with the size of the encoded body, and then what the
  // picture became. The bytes are those of the PNG, not of the 40 x 20 texture.
  EXPECT_EQ(world.TraceOf("net"), (std::vector<std::string>{"get " + url, "done " + url + " status 200 bytes " + std::to_string(png.size()),
                                                            "image " + url + " texture 40x20"}));
}

struct Road {
  const char* name;
  LocalHttpServer::Route route;
  // True when no usable body arrived, in which case the reason is in error; false when a body came
  // but gave no texture, in which case it is in decodeError.
  bool noData;
  long status;
  const char* why;    // a fragment of the error (no data) or of the decode error
  const char* trace;  // a fragment of the last net line
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class ImageDownloadRoads : public ImageDownloads, public ::testing::WithParamInterface<Road> {};

TEST_P(ImageDownloadRoads, EndBoundedWithNoTextureAndSayWhy) {
  const Road& road = GetParam();
  server.Serve("/p", road.route);
  const ImageDownload d = Get("/p");
  EXPECT_FALSE(d.texture);
  EXPECT_EQ(d.noData, road.noData);
  EXPECT_EQ(d.status, road.status);
  // The reason has to be in the field that belongs to the kind of failure, so only that one is
  // searched.
  const std::string& why = road.noData ? d.error : d.decodeError;
  EXPECT_NE(why.find(road.why), std::string::npos) << why;
  // The request as the client traces it, then, for a body that came, why it gave no texture.
  const auto net = world.TraceOf("net");
  // With no data the trace stops after "get" and "failed"; a body that came adds an "image" line
  // as the third.
  ASSERT_EQ(net.size(), road.noData ? 2u : 3u);
  EXPECT_EQ(net[0], "get " + server.Url("/p"));
  // A match at position 0 means the line starts with the outcome and the address; the rest differs
  // from road to road.
  EXPECT_EQ(net[1].rfind(std::string(road.noData ? "failed " : "done ") + server.Url("/p") + " ", 0), 0u) << net[1];
  EXPECT_NE(net.back().find(road.trace), std::string::npos) << net.back();
}

// A 404 page counts as data, since a body came, and then fails as a picture. The last road sends
// 65537 bytes, one more than the 64 KiB the fixture allows, and so ends as no data despite its
// status 200.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageDownloadRoads,
    ::testing::Values(
        Road{"ErrorPage", {Act::Answer, 404, "<h1>Not Found</h1>"}, false, 404, "not a readable", "no texture \"not a readable"},
        Road{"TruncatedPng", {Act::Answer, 200, PngBytes(64, 64).substr(0, 100)}, false, 200, "does not decode", "no texture \"the picture does not decode"},
        Road{"HugeInItsHeader", {Act::Answer, 200, PngHeaderOnly(20000, 20000)}, false, 200, "not a readable", "no texture"},
        Road{"EmptyBody", {Act::Answer, 200, ""}, false, 200, "no bytes", "no texture \"no bytes\""},
        Road{"Hangs", {Act::Hang, 0, ""}, true, 0, "timed out", "timed out"},
        Road{"Resets", {Act::Reset, 0, ""}, true, 0, "", "failed"},
        Road{"SendsForEver", {Act::Endless, 0, ""}, true, 0, "body exceeds", "body exceeds"},
        Road{"MoreThanTheBound", {Act::Answer, 200, std::string(64 * 1024 + 1, 'x')}, true, 0, "body exceeds", "body exceeds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageDownloads, NoAddressSendsNothingAndEndsInTheNextFrameHavingBroughtNothing) {
  // A missing address and an empty one must behave alike.
  for (const std::optional<std::string>& url : {std::optional<std::string>(), std::optional<std::string>("")}) {
    // Cleared on each round, so the single expected line belongs to this address alone.
    world.trace.clear();
    Async<ImageDownload> op = downloader().Download(url);
    // Even with nothing to fetch the result waits for the next frame, so callers meet the same
    // order of events as with a real download.
    EXPECT_FALSE(op.done());
    world.Frames(1);
    ASSERT_TRUE(op.done());
    EXPECT_TRUE(op.value().noData);
    EXPECT_EQ(op.value().error, "no address");
    EXPECT_EQ(world.TraceOf("net"), (std::vector<std::string>{"image (no address) no request"}));
  }
}

TEST_F(ImageDownloads, FileAddressesOnlyWhenTheAppAllowsThem) {
  // Written beside the world's data; no fileRoot is set here, so the switch alone decides whether
  // the file is read.
  world.data.Write("promo.png", PngBytes(2, 2));
  const std::string url = FileUrl(world.data.path() + "/promo.png");
  const ImageDownload refused = Await(downloader().Download(url));
  EXPECT_TRUE(refused.noData);
  EXPECT_FALSE(refused.texture);
  downloader().options.allowFile = true;
  const ImageDownload allowed = Await(downloader().Download(url));
  ASSERT_TRUE(allowed.texture) << allowed.error << allowed.decodeError;
  EXPECT_EQ(allowed.texture->width, 2);
}

// The pictures the game ships: with a folder set, a file address is read only from inside it, its
// links resolved, and a relative one is read from there.
class LocalPictures : public ImageDownloads {
 protected:
  // Builds on the base set-up, which opens the world and sets the limits. The folder is shipped,
  // with one picture inside, one picture just outside, and two links that lead out.
  void SetUp() override {
    ImageDownloads::SetUp();
    namespace fs = std::filesystem;
    top = world.data.path();
    root = top + "/shipped";
    // The two pictures differ in size, 3 x 2 inside and 5 x 5 outside, so the width in a result
    // tells which one was read.
    world.data.Write("shipped/pictures/promo.png", PngBytes(3, 2));
    world.data.Write("outside.png", PngBytes(5, 5));
    // Both links lie inside the folder by name but lead out of it: one to the outside picture
    // itself, the other to the whole parent directory. The write of promo.png has to come first,
    // because it creates the directories the links go into.
    fs::create_symlink(top + "/outside.png", root + "/pictures/link.png");
    fs::create_directory_symlink(top, root + "/up");
    downloader().options.allowFile = true;
    // From here on relative addresses start at root, and each resolved path must lie below it.
    downloader().options.fileRoot = root;
  }
  // "{root}" and "{top}" stand for the folder and the one that holds it.
  std::string Address(std::string pattern) const {
    for (const auto& [mark, path] : {std::pair{std::string("{root}"), root}, std::pair{std::string("{top}"), top}})
      for (size_t at; (at = pattern.find(mark)) != std::string::npos;) pattern.replace(at, mark.size(), path);
    return pattern;
  }
  std::string top;
  std::string root;
};

struct FileRoad {
  const char* name;
  const char* address;
  // The full text, as the result, the trace and the error log all have to give it.
  const char* refusal;  // why it is refused; null: the picture inside is read
};

void PrintTo(const FileRoad& r, std::ostream* os) { *os << r.name; }

class LocalPictureRoads : public LocalPictures, public ::testing::WithParamInterface<FileRoad> {};

TEST_P(LocalPictureRoads, ReadOnlyFromInsideTheFolder) {
  const FileRoad& road = GetParam();
  const std::string url = Address(road.address);
  const ImageDownload d = Await(downloader().Download(url));
  if (!road.refusal) {
    // Both reasons are printed on failure, since one of them tells whether the read or the
    // decoding went wrong.
    ASSERT_TRUE(d.texture) << d.error << d.decodeError;
    EXPECT_EQ(d.texture->width, 3);
    EXPECT_EQ(d.texture->name, PictureName(url));
    // The trace shows the address as the configuration gave it, not the file it resolved to.
    const auto net = world.TraceOf("net");
    ASSERT_EQ(net.size(), 3u);
    EXPECT_EQ(net[0], "get " + url);
    EXPECT_EQ(net[2], "image " + url + " texture 3x2");
    return;
  }
  EXPECT_TRUE(d.noData);
  EXPECT_FALSE(d.texture);
  EXPECT_EQ(d.error, road.refusal);
  // A refused address leaves one trace line and no "get", which shows that it was stopped before
  // any request was made.
  EXPECT_EQ(world.TraceOf("net"), (std::vector<std::string>{"image " + url + " refused \"" + road.refusal + "\""}))
      << "nothing is requested";
  // The refusal has to be logged as an error exactly once.
  EXPECT_EQ(world.log->Count(LogLevel::Error, "ImageDownloader: refused " + url + ": " + road.refusal), 1);
}

constexpr const char* kOutside = "the file lies outside the folder of local pictures";

// Addresses are judged after decoding and resolving: "%70romo.png?v=2" is promo.png, and
// "pictures/%2e%2e/%2E%2E/outside.png" is "pictures/../../outside.png", one level above the
// folder. Going up is allowed as long as the path ends inside again. The folder itself counts as
// outside, and an encoded zero byte or an escape cut short makes the address invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalPictureRoads,
    ::testing::Values(FileRoad{"Relative", "file:pictures/promo.png", nullptr},
                      FileRoad{"Absolute", "file://{root}/pictures/promo.png", nullptr},
                      FileRoad{"Localhost", "file://localhost{root}/pictures/promo.png", nullptr},
                      FileRoad{"OneSlash", "file:{root}/pictures/promo.png", nullptr},
                      FileRoad{"PercentEncoded", "file:pictures/%70romo.png?v=2", nullptr},
                      FileRoad{"UpAndBackIn", "file:pictures/../pictures/promo.png", nullptr},
                      FileRoad{"UpAndOut", "file:../outside.png", kOutside},
                      FileRoad{"EncodedUpAndOut", "file:pictures/%2e%2e/%2E%2E/outside.png", kOutside},
                      FileRoad{"AbsoluteOutside", "file://{top}/outside.png", kOutside},
                      FileRoad{"AbsoluteUpAndOut", "file://{root}/../outside.png", kOutside},
                      FileRoad{"AFileLinkOut", "file:pictures/link.png", kOutside},
                      FileRoad{"AFolderLinkOut", "file:up/outside.png", kOutside},
                      FileRoad{"TheFolderItself", "file:.", kOutside},
                      FileRoad{"AnotherHost", "file://example.org/pictures/promo.png", "a file address names no other host"},
                      FileRoad{"AnEncodedNul", "file:pictures/promo.png%00.txt", "not a file's address"},
                      FileRoad{"ABrokenEscape", "file:pictures/promo.png%4", "not a file's address"},
                      FileRoad{"NoPath", "file://", "not a file's address"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a refused address, this one passes the folder check, so a request is traced and then
// fails. The two cases can be told apart by the "get" line.
TEST_F(LocalPictures, AMissingPictureInsideIsAFailedRead) {
  const std::string url = "file:pictures/gone.png";
  const ImageDownload d = Await(downloader().Download(url));
  EXPECT_TRUE(d.noData);
  EXPECT_FALSE(d.texture);
  const auto net = world.TraceOf("net");
  ASSERT_EQ(net.size(), 2u);
  EXPECT_EQ(net[0], "get " + url);
  EXPECT_EQ(net[1].rfind("failed " + url + " \"", 0), 0u) << net[1];
}

TEST_F(LocalPictures, ARelativeAddressNeedsAFolderAndFileAddressesNeedTheirSwitch) {
  // Without a folder a relative address has no starting point, and it is turned down even though
  // file addresses are allowed.
  downloader().options.fileRoot.clear();
  const ImageDownload relative = Await(downloader().Download("file:pictures/promo.png"));
  EXPECT_EQ(relative.error, "a relative file address with no folder to read it from");
  // The folder is set again and the switch turned off, so the second refusal comes from the switch
  // alone.
  downloader().options.allowFile = false;
  downloader().options.fileRoot = root;
  const ImageDownload off = Await(downloader().Download("file:pictures/promo.png"));
  EXPECT_TRUE(off.noData);
  EXPECT_EQ(off.error, "file addresses are not allowed for this request");
}

TEST_F(ImageDownloads, AClosedPortIsNoData) {
  const ImageDownload d = Await(downloader().Download("http://127.0.0.1:1/promo.png"));
  EXPECT_TRUE(d.noData);
  EXPECT_FALSE(d.texture);
}

// Query and fragment are cut off before the last part is taken. An address ending in a slash has
// no last part and is returned whole, so a texture still gets a name.
TEST(PictureName, IsTheLastPartOfThePath) {
  EXPECT_EQ(PictureName("http://h/a/promo.png"), "promo.png");
  EXPECT_EQ(PictureName("http://h/a/promo.png?v=2#x"), "promo.png");
  EXPECT_EQ(PictureName("http://h/a/"), "http://h/a/");
  EXPECT_EQ(PictureName("promo"), "promo");
}

}  // namespace
}  // namespace sp::test
