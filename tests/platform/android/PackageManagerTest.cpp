/*
 * Drives the simulated Android device through its Java-style calls: the player's activity gives a
 * package manager, and that object is asked for launch intents. What it answers follows from the
 * device profile held in the test world. Each test fills in that profile first, because the step
 * that reaches the device is also the one that opens the world.
 */
#include <gtest/gtest.h>

#include "platform/android/AndroidDevice.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

class PackageManager : public ::testing::Test {
 protected:
  AndroidDevice& Open() {
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    return AndroidDevice::Of(world.engine());
  }
  // Opens the world as a side effect, so a test calls it once, after setting world.device.
  JavaObjectRef Manager() {
    auto activity = Open().FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
    return activity->Call<JavaObjectRef>("getPackageManager");
  }
  TestWorld world;
};

TEST_F(PackageManager, GivesALaunchIntentOnlyForAnInstalledPackage) {
  world.device.installedPackages = {"com.other.game", "com.tavorin.velmordash3"};
  const JavaObjectRef pm = Manager();
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->className(), "android.content.pm.PackageManager");
  const auto intent = pm->Call<JavaObjectRef>("getLaunchIntentForPackage", {std::string("com.tavorin.velmordash3")});
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->Call<std::string>("getPackage"), "com.tavorin.velmordash3");
  // Exact names only: no other case, no prefix, not the empty name.
  for (const char* other : {"com.tavorin.velmordash", "COM.OTHER.GAME", "", "done"})
    EXPECT_FALSE(pm->Call<JavaObjectRef>("getLaunchIntentForPackage", {std::string(other)})) << other;
  EXPECT_THROW(pm->Call("getLaunchIntentForPackage"), JavaException) << "its one argument";
}

TEST_F(PackageManager, TheProfileCanMakeTheQueryRaise) {
  // The queried package is installed, so the exception comes from packageQueryError and not from a
  // missing package.
  world.device.installedPackages = {"com.other.game"};
  world.device.packageQueryError = "java.lang.SecurityException: queries are not allowed";
  const JavaObjectRef pm = Manager();
  try {
    pm->Call("getLaunchIntentForPackage", {std::string("com.other.game")});
    ADD_FAILURE() << "no exception";
  } catch (const JavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.SecurityException: queries are not allowed");
  }
}

TEST_F(PackageManager, OffAndroidThereIsNoActivityToAsk) {
  world.device.platform = "desktop";
  // The class lookup itself throws here, before currentActivity could be read.
  EXPECT_THROW(Open().FindClass(kAndroidPlayerClass), JavaException);
}

}  // namespace
}  // namespace sp::test
