/*
 * Joins the emulated device's UI thread to the engine's main thread. Jobs posted by the Java
 * classes run on the Runtime's UiThread, and what they log or show gathers in one locked list. At
 * the end of a frame DrainUiThread waits for the posted jobs, takes the list and writes it to the
 * engine's log and trace. One list for both kinds keeps log lines and toasts in the order they
 * were made.
 */
#include "platform/android/AndroidDevice.h"

#include <mutex>
#include <vector>

#include "platform/android/UiThread.h"

namespace sp {

// The UI thread and what it produced since the last drain.
class AndroidDevice::Runtime : public AndroidRuntime {
 public:
  struct Output {
    bool isToast = false;
    LogLevel level = LogLevel::Info;
    std::string text;
  };

  // An exception that escapes a job becomes an error line in the same list, such as "UI thread:
  // unknown exception", and is written at the next drain.
  Runtime() : ui_([this](const std::string& what) { Add({false, LogLevel::Error, "UI thread: " + what}); }) {}

  void PostToUiThread(JavaRunnable job) override { ui_.Post(std::move(job)); }
  bool OnUiThread() const override { return ui_.IsCurrent(); }
  void ShowToast(const std::string& text, int /*duration*/) override { Add({true, LogLevel::Info, text}); }
  void Log(LogLevel level, std::string text) { Add({false, level, std::move(text)}); }

  std::vector<Output> Drain() {
    // The wait comes before the lock: a job that logs or toasts takes mutex_ in Add, so waiting
    // with it held would never end.
    ui_.WaitIdle();
    std::lock_guard lock(mutex_);
    return std::exchange(output_, {});
  }
  void Stop() { ui_.Stop(); }

 private:
  void Add(Output o) {
    std::lock_guard lock(mutex_);
    output_.push_back(std::move(o));
  }

  std::mutex mutex_;
  std::vector<Output> output_;
  UiThread ui_;  // last: its thread ends before the output it writes to
};

AndroidDevice::AndroidDevice(Engine& engine)
    : engine_(engine), isAndroid_(engine.device().platform == "android"), runtime_(std::make_shared<Runtime>()) {
  if (!isAndroid_) return;
  EmulatedPackages packages{engine.device().installedPackages, engine.device().packageQueryError};
  // The classes get the runtime as a weak pointer, so a class handle kept after the device has
  // gone does not keep the runtime alive.
  for (auto& c : EmulatedAndroidClasses(runtime_, std::move(packages))) classes_.emplace(c->name, c);
}

AndroidDevice::~AndroidDevice() {
  // The thread ends here, while everything its jobs reach still stands; nothing it does now is reported.
  runtime_->Stop();
}

JavaClass AndroidDevice::FindClass(const std::string& name) const {
  auto it = classes_.find(name);
  if (it == classes_.end()) throw JavaException("java.lang.ClassNotFoundException: " + name);
  return JavaClass(it->second);
}

void AndroidDevice::LogFromUiThread(LogLevel level, std::string text) { runtime_->Log(level, std::move(text)); }

void AndroidDevice::DrainUiThread() {
  // The loop works on a list already taken out of the runtime, so lines added meanwhile wait for
  // the next drain.
  for (auto& o : runtime_->Drain()) {
    if (o.isToast)
      engine_.trace().Emit("toast", QuoteToastText(o.text));
    else
      engine_.log().Write({o.level, o.text});
  }
}

std::string QuoteToastText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Escaping the backslash too keeps a real newline, written \n, apart from a typed backslash
    // and n, written \\n.
    if (c == '"' || c == '\\') out += '\\';
    // A raw newline would split the toast over two trace lines.
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace sp
