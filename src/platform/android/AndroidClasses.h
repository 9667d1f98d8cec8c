#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaClass.h"

namespace sp {

// What the emulated classes reach on their device. Callable from any thread.
class AndroidRuntime {
 public:
  virtual ~AndroidRuntime() = default;
  virtual void PostToUiThread(JavaRunnable job) = 0;
  virtual bool OnUiThread() const = 0;
  virtual void ShowToast(const std::string& text, int duration) = 0;
};

// The player class whose static `currentActivity` is the running activity.
inline constexpr const char* kAndroidPlayerClass = "com.storypick.engine.AndroidPlayer";

// The apps on the emulated device, for its package manager.
struct EmulatedPackages {
  std::vector<std::string> launchable;  // packages that have a launch intent
  std::string queryError;               // when set, the launch-intent query throws with this message
};

// The classes of the emulated device: the player, java.lang.String and android.widget.Toast.
// The activity's package manager answers from `packages`. Objects reach the runtime weakly: once
// the device is gone, a call on them throws.
std::vector<std::shared_ptr<const JavaClassDefinition>> EmulatedAndroidClasses(std::weak_ptr<AndroidRuntime> runtime,
                                                                               EmulatedPackages packages = {});

}  // namespace sp
