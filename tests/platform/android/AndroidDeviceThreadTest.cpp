/*
 * Checks the Java interop layer of the Android device: classes and objects found by name,
 * runnables posted to the UI thread, and the toasts they make. RequestToast goes the whole way,
 * from the activity on the calling thread, through runOnUiThread, to makeText and show on the UI
 * thread. Posted work has to be followed by a frame, after which the tests read the world's trace
 * and log. The remaining tests cover other platforms, calls that must throw, and the quoting of
 * toast text in the trace.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/android/AndroidDevice.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// What a toast service does with the interop layer: on the main thread it takes the activity and
// posts a runnable holding its own copy of the text; the UI thread makes and shows the toast.
void RequestToast(AndroidDevice& device, std::string text, const std::function<void()>& onUiThread = {}) {
  // Fetched on the calling thread and copied into the runnable together with the text, so both
  // outlive this call. The device is captured by reference and has to exist when the runnable
  // runs.
  auto activity = device.FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
  JavaRunnable show = [&device, activity, text, onUiThread] {
    // Runs first, so a test can note the thread even if a later call throws.
    if (onUiThread) onUiThread();
    device.LogFromUiThread(LogLevel::Info, "Running on UI thread");
    auto context = activity->Call<JavaObjectRef>("getApplicationContext");
    auto javaText = device.FindClass("java.lang.String").New({text});
    JavaClass toastClass = device.FindClass("android.widget.Toast");
    const int duration = toastClass.GetStatic<int>("LENGTH_SHORT");
    // makeText returns the toast object, and nothing appears in the trace until show is called on
    // it.
    toastClass.CallStatic<JavaObjectRef>("makeText", {context, javaText, duration})->Call("show");
  };
  activity->Call("runOnUiThread", {show});
}

class AndroidToasts : public ::testing::Test {
 public:
  void SetUp() override {
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    world.Frames(1);
    // Drops what opening the scene wrote, so the tests compare only their own lines.
    world.trace.clear();
    world.log->lines.clear();
  }
  AndroidDevice& device() { return AndroidDevice::Of(world.engine()); }
  // Full trace lines of the toast and log categories, with their frame.
  std::vector<std::string> ToastAndLogLines() const {
    // The blanks around each category name keep the search from matching it inside a longer word.
    std::vector<std::string> out;
    for (const auto& l : world.trace)
      if (l.find(" toast ") != std::string::npos || l.find(" log ") != std::string::npos) out.push_back(l);
    return out;
  }
  TestWorld world;
};

TEST_F(AndroidToasts, TwoToastsInOneFrameThreadEachShowItsOwnText) {
  // The note runs on the UI thread while the vector belongs to the test's thread, so the push is
  // locked.
  std::mutex mutex;
  std::vector<std::thread::id> ranOn;
  auto note = [&] {
    std::lock_guard lock(mutex);
    ranOn.push_back(std::this_thread::get_id());
  };
  RequestToast(device(), "You got 50 coins", note);
  RequestToast(device(), "No enough coins, Get some coins ", note);
  // SetUp has already stepped frame 0, so this one is f=1, at 1/60 s, which the trace rounds to
  // 0.017.
  world.Frames(1);
  // Both land at the end of the frame they were asked in, each after its log line.
  EXPECT_EQ(ToastAndLogLines(), (std::vector<std::string>{
                                    "t=0.017 f=1 log info Running on UI thread",
                                    "t=0.017 f=1 toast \"You got 50 coins\"",
                                    "t=0.017 f=1 log info Running on UI thread",
                                    "t=0.017 f=1 toast \"No enough coins, Get some coins \"",
                                }));
  // Asserted, not just expected, because the lines below index both entries.
  ASSERT_EQ(ranOn.size(), 2u);
  EXPECT_NE(ranOn[0], std::this_thread::get_id());
  EXPECT_EQ(ranOn[0], ranOn[1]);  // one UI thread
}

TEST_F(AndroidToasts, ManyRequestsShowInTheOrderPostedThread) {
  std::vector<std::string> expected;
  for (int i = 0; i < 50; ++i) {
    RequestToast(device(), "toast " + std::to_string(i));
    // TraceOf yields just the quoted text, without the time, frame and category that the full
    // trace lines carry.
    expected.push_back("\"toast " + std::to_string(i) + "\"");
  }
  world.Frames(1);
  EXPECT_EQ(world.TraceOf("toast"), expected);
  EXPECT_EQ(world.log->Count(LogLevel::Info, "Running on UI thread"), 50);
}

TEST_F(AndroidToasts, AToastIsMadeOnTheUiThreadOnlyThread) {
  JavaClass toastClass = device().FindClass("android.widget.Toast");
  auto activity = device().FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
  auto context = activity->Call<JavaObjectRef>("getApplicationContext");
  // Called straight from the test's thread and not from a posted runnable. The frame afterwards
  // shows that the refused call left no toast behind.
  EXPECT_THROW(toastClass.CallStatic("makeText", {context, std::string("hi"), 0}), JavaException);
  world.Frames(1);
  EXPECT_TRUE(world.TraceOf("toast").empty());
}

TEST_F(AndroidToasts, WhatEscapesARunnableIsLoggedAndTheUiThreadGoesOnThread) {
  auto activity = device().FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
  // Posting succeeds; the unknown method is called only when the runnable runs, so the exception
  // arises on the UI thread and never reaches this test. The activity is captured by reference and
  // lives until the frame below is over.
  activity->Call("runOnUiThread", {JavaRunnable([&] { activity->Call("noSuchMethod"); })});
  RequestToast(device(), "after");
  world.Frames(1);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error,
                                  "UI thread: java.lang.NoSuchMethodError: android.app.Activity.noSuchMethod"));
  // The runnable posted after the failing one still shows its toast.
  EXPECT_EQ(world.TraceOf("toast"), (std::vector<std::string>{"\"after\""}));
}

TEST_F(AndroidToasts, WorkStillPostedWhenTheEngineGoesIsFinishedSafelyThread) {
  // No frame follows these requests, so the ten runnables are still posted when the engine is
  // replaced.
  for (int i = 0; i < 10; ++i) RequestToast(device(), "late");
  world.Open("A");  // the old engine and its device go without another frame
  world.Frames(1);
  // None of the ten "late" toasts may turn up in the new engine's first frame.
  EXPECT_TRUE(world.TraceOf("toast").empty());
}

TEST(AndroidProfile, OnlyTheAndroidPlatformHasClassesAndAnActivity) {
  // The platform name is matched exactly: "Android" with a capital and the empty name both count
  // as not Android.
  struct Case {
    const char* platform;
    bool android;
  } const cases[] = {{"android", true}, {"ios", false}, {"windows", false}, {"Android", false}, {"", false}};
  for (const auto& c : cases) {
    TestWorld world;
    world.device.platform = c.platform;
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    AndroidDevice& device = AndroidDevice::Of(world.engine());
    EXPECT_EQ(device.IsAndroid(), c.android) << c.platform;
    if (c.android) {
      EXPECT_NE(device.FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity"), nullptr);
    } else {
      // Elsewhere even the lookup of a class throws, so code shared between platforms has to ask
      // IsAndroid first.
      EXPECT_THROW(device.FindClass(kAndroidPlayerClass), JavaException) << c.platform;
      EXPECT_THROW(device.FindClass("android.widget.Toast"), JavaException) << c.platform;
    }
    world.Frames(2);
    EXPECT_TRUE(world.TraceOf("toast").empty()) << c.platform;
  }
}

TEST(AndroidInterop, BadCallsThrowJavaExceptions) {
  TestWorld world;
  world.data.Scenes({{"A", "[]"}});
  world.Open("A");
  AndroidDevice& device = AndroidDevice::Of(world.engine());
  // Looked up outside the cases, so that an exception here fails the test and cannot pass for the
  // one a case expects.
  JavaClass toast = device.FindClass("android.widget.Toast");
  auto activity = device.FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
  struct Case {
    const char* name;
    std::function<void()> call;
  } const cases[] = {
      {"unknown class", [&] { device.FindClass("android.widget.Nope"); }},
      {"unknown static field", [&] { toast.GetStatic("LENGTH_FOREVER"); }},
      {"static field of the wrong type", [&] { toast.GetStatic<std::string>("LENGTH_SHORT"); }},
      {"unknown static method", [&] { toast.CallStatic("makeTextLater"); }},
      {"no public constructor", [&] { toast.New(); }},
      {"null runnable", [&] { activity->Call("runOnUiThread", {JavaRunnable()}); }},
      {"runnable of the wrong type", [&] { activity->Call("runOnUiThread", {std::string("go")}); }},
  };
  // Each case makes a single bad call. The two bad runnables must throw from the call that posts
  // them, not later on the UI thread.
  for (const auto& c : cases) EXPECT_THROW(c.call(), JavaException) << c.name;
}

TEST(ToastTrace, TheTextIsQuotedSoItsBlanksShow) {
  struct Case {
    const char* name;
    std::string text, traced;
  } const cases[] = {
      {"trailing blank", "Get some coins ", "\"Get some coins \""},
      {"empty", "", "\"\""},
      {"quote and backslash", "a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
      {"new line", "two\nlines", "\"two\\nlines\""},
  };
  // Quotes and backslashes get a backslash in front, so a "b" \c gains three characters besides
  // the outer quotes. A line break becomes a backslash and an n, which keeps the toast on one
  // trace line.
  for (const auto& c : cases) EXPECT_EQ(QuoteToastText(c.text), c.traced) << c.name;
}

}  // namespace
}  // namespace sp::test
