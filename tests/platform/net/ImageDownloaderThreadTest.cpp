#include <gtest/gtest.h>

#include <chrono>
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
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    world.Frames(1);
    ImageDownloader& d = downloader();
    d.options.connectTimeoutSeconds = 2;
    d.options.totalTimeoutSeconds = 0.5;
    d.options.maxBodyBytes = 64 * 1024;
  }
  ImageDownloader& downloader() { return ImageDownloader::Of(world.engine()); }
  // Runs frames until the download ends; the bound only guards against a hung test.
  ImageDownload Await(Async<ImageDownload> op) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!op.done() && std::chrono::steady_clock::now() < deadline) {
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
  EXPECT_EQ(world.TraceOf("net"), (std::vector<std::string>{"get " + url, "done " + url + " status 200 bytes " + std::to_string(png.size()),
                                                            "image " + url + " texture 40x20"}));
}

struct Road {
  const char* name;
  LocalHttpServer::Route route;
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
  const std::string& why = road.noData ? d.error : d.decodeError;
  EXPECT_NE(why.find(road.why), std::string::npos) << why;
  // The request as the client traces it, then, for a body that came, why it gave no texture.
  const auto net = world.TraceOf("net");
  ASSERT_EQ(net.size(), road.noData ? 2u : 3u);
  EXPECT_EQ(net[0], "get " + server.Url("/p"));
  EXPECT_EQ(net[1].rfind(std::string(road.noData ? "failed " : "done ") + server.Url("/p") + " ", 0), 0u) << net[1];
  EXPECT_NE(net.back().find(road.trace), std::string::npos) << net.back();
}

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
  for (const std::optional<std::string>& url : {std::optional<std::string>(), std::optional<std::string>("")}) {
    world.trace.clear();
    Async<ImageDownload> op = downloader().Download(url);
    EXPECT_FALSE(op.done());
    world.Frames(1);
    ASSERT_TRUE(op.done());
    EXPECT_TRUE(op.value().noData);
    EXPECT_EQ(op.value().error, "no address");
    EXPECT_EQ(world.TraceOf("net"), (std::vector<std::string>{"image (no address) no request"}));
  }
}

TEST_F(ImageDownloads, FileAddressesOnlyWhenTheAppAllowsThem) {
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

TEST_F(ImageDownloads, AClosedPortIsNoData) {
  const ImageDownload d = Await(downloader().Download("http://127.0.0.1:1/promo.png"));
  EXPECT_TRUE(d.noData);
  EXPECT_FALSE(d.texture);
}

TEST(PictureName, IsTheLastPartOfThePath) {
  EXPECT_EQ(PictureName("http://h/a/promo.png"), "promo.png");
  EXPECT_EQ(PictureName("http://h/a/promo.png?v=2#x"), "promo.png");
  EXPECT_EQ(PictureName("http://h/a/"), "http://h/a/");
  EXPECT_EQ(PictureName("promo"), "promo");
}

}  // namespace
}  // namespace sp::test
