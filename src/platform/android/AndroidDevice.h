#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/android/AndroidClasses.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/Engine.h"

namespace sp {

// The emulated Android device the game runs on: its Java classes and its UI thread. What the UI
// thread logs and shows waits in the device until the frame ends; then the engine log and the
// trace get it on the main thread, in order, so headless runs place toast lines at a fixed point.
class AndroidDevice : public EngineService {
 public:
  explicit AndroidDevice(Engine& engine);
  ~AndroidDevice() override;
  static AndroidDevice& Of(Engine& engine) { return engine.Service<AndroidDevice>(); }

  // The platform test: the device profile names "android".
  bool IsAndroid() const { return isAndroid_; }
  // Throws JavaException (ClassNotFoundException) for a class the device lacks; off Android it
  // has none, so there is no activity either.
  JavaClass FindClass(const std::string& name) const;
  // The engine log for code on the UI thread (the engine's own log is the main thread's).
  void LogFromUiThread(LogLevel level, std::string text);
  // Lets the UI thread finish what was posted to it, then hands over its log lines and toasts.
  void DrainUiThread();
  void FrameEnd() override { DrainUiThread(); }

 private:
  class Runtime;
  Engine& engine_;
  bool isAndroid_;
  std::shared_ptr<Runtime> runtime_;
  std::map<std::string, std::shared_ptr<const JavaClassDefinition>> classes_;
};

// How a toast's text appears in the trace: quoted, so blanks at either end show.
std::string QuoteToastText(const std::string& text);

}  // namespace sp
