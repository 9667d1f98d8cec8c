#pragma once
#include <string>

#include "platform/android/JavaValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

class AndroidDevice;

// Short Android toasts for the game's notices, and a scene change by name for buttons. Off
// Android a toast request does nothing at all.
class MyToast : public Component {
 public:
  static inline Published<MyToast> mee{"MyToast.mee"};

  // What one toast carries from the main thread to the UI thread: its own copy of the text.
  struct Request {
    JavaObjectRef activity;
    std::string text;
  };

  void Awake() override;
  void OnDestroy() override;

  void MyShowToastMethod(const std::string& _msg);
  // The Android half: builds the request and posts it to the UI thread without waiting.
  void showToastOnUiThread(const std::string& toastString);
  // Runs on the UI thread; touches only its request and the device, never this component.
  static void showToast(AndroidDevice& device, const Request& request);
  void OpenScene(const std::string& _scn);

  static void Reflect(TypeBuilder<MyToast>& t);
};

}  // namespace sp
