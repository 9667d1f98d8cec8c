#include "platform/url/UrlOpener.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(UrlOpener, RecordsTheAddressInTheTrace) {
  TestWorld world;
  world.data.Scenes({{"A", "[]"}});
  world.Open("A");
  OpenURL(world.engine(), "https://example.com/page?id=1");
  EXPECT_EQ(world.TraceOf("url"), std::vector<std::string>{"open https://example.com/page?id=1"});
}

TEST(UrlOpener, RunsNothingTheAddressSays) {
  TestWorld world;
  world.data.Scenes({{"A", "[]"}});
  world.Open("A");
  const std::string marker = world.data.path() + "/opened";
  const std::string address = "x; touch " + marker + " $(touch " + marker + ") `touch " + marker + "`";
  OpenURL(world.engine(), address);
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_EQ(world.TraceOf("url"), std::vector<std::string>{"open " + address});
}

TEST(UrlOpener, TheStorePageIsThePrefixThenThePackageIdentifier) {
  DeviceProfile device;
  device.packageIdentifier = "com.example.puzzle";
  EXPECT_EQ(StorePageAddress(device), "https://play.google.com/store/apps/details?id=com.example.puzzle");
  EXPECT_EQ(StorePageAddress(device, "https://store.test/app/"), "https://store.test/app/com.example.puzzle");
}

}  // namespace
}  // namespace sp::test
