/*
 * Runs the toast service in a small two-scene world and reads the outcome from that world's trace
 * and log. ToastWorld opens the scene holding the service, lets one frame pass and then empties
 * both records, so a test sees just what its own calls caused. Toasts are requested first and
 * looked for after a frame has run. The last two tests follow the static MyToast::mee through a
 * scene change and through a second copy of the service.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "ui/GameUiTypes.h"
#include "ui/MyToast.h"

namespace sp::test {
namespace {

// A scene holding the toast service, on a device of the given platform.
class ToastWorld {
 public:
  explicit ToastWorld(const std::string& platform) {
    // Set before the scene opens, so the service never runs under another platform value.
    world.device.platform = platform;
    world.data.Scenes({{"A", R"([{"name": "Toast", "components": [{"type": "MyToast"}]}])"}, {"B", "[]"}});
    world.Open("A");
    world.Frames(1);
    world.trace.clear();
    world.log->lines.clear();
  }
  // Dereferences mee without a check, so call it only while a service exists; once scene B has
  // replaced A, mee is null.
  MyToast& service() { return *MyToast::mee.get(); }
  TestWorld world{RegisterGameUiTypes};
};

TEST(ToastServiceThread, TwoToastsInOneFrameEachShowTheirOwnText) {
  ToastWorld w("android");
  w.service().MyShowToastMethod("You got 50 coins");
  w.service().MyShowToastMethod("No enough coins, Get some coins ");
  w.world.Frames(1);
  EXPECT_EQ(w.world.TraceOf("toast"),
            (std::vector<std::string>{"\"You got 50 coins\"", "\"No enough coins, Get some coins \""}));
  EXPECT_EQ(w.world.log->Count(LogLevel::Info, "Running on UI thread"), 2) << "one log line per toast";
  EXPECT_FALSE(w.world.log->Contains(LogLevel::Error, ""));
}

TEST(ToastServiceThread, TheTextGoesAsItIsWithoutTrimmingOrLocalising) {
  ToastWorld w("android");
  for (const char* text : {"  both ends  ", "", "no_thanks", "ünïcödé ✓"}) w.service().MyShowToastMethod(text);
  w.world.Frames(1);
  EXPECT_EQ(w.world.TraceOf("toast"),
            (std::vector<std::string>{"\"  both ends  \"", "\"\"", "\"no_thanks\"", "\"ünïcödé ✓\""}));
}

TEST(ToastServiceThread, OffAndroidNothingShowsAndNothingIsLogged) {
  // The platform name is matched by exact case: "Android" counts as off Android, just as "ios"
  // does.
  for (const char* platform : {"ios", "windows", "Android", ""}) {
    SCOPED_TRACE(platform);
    ToastWorld w(platform);
    w.service().MyShowToastMethod("You got 50 coins");
    w.world.Frames(2);
    EXPECT_TRUE(w.world.TraceOf("toast").empty());
    EXPECT_TRUE(w.world.log->lines.empty());
    // The Android half called alone finds no device classes: an error line, never a crash.
    w.service().showToastOnUiThread("straight to the Android half");
    w.world.Frames(1);
    EXPECT_TRUE(w.world.TraceOf("toast").empty());
    EXPECT_TRUE(w.world.log->Contains(LogLevel::Error, "was not posted: java.lang.ClassNotFoundException"));
  }
}

TEST(ToastServiceThread, OpenSceneReplacesTheOpenScene) {
  ToastWorld w("android");
  w.service().OpenScene("B");
  w.world.Frames(1);
  EXPECT_EQ(w.world.engine().activeSceneName(), "B");
  EXPECT_EQ(w.world.engine().Find("Toast"), nullptr) << "loaded in place of A, not beside it";
  EXPECT_EQ(MyToast::mee.get(), nullptr);
}

TEST(ToastServiceThread, ALaterCopyReplacesTheServiceAndTheFirstAnswersOnceItGoes) {
  ToastWorld w("android");
  MyToast* first = MyToast::mee.get();
  GameObject& second = w.world.engine().CreateObject("Second");
  second.AddComponent<MyToast>();
  EXPECT_NE(MyToast::mee.get(), first);
  // The first service was never destroyed, only displaced, so its pointer is still good to compare
  // with after the second goes.
  w.world.engine().Destroy(second);
  w.world.Frames(1);
  EXPECT_EQ(MyToast::mee.get(), first);
}

}  // namespace
}  // namespace sp::test
