#pragma once
#include <functional>
#include <string>

namespace sp {

// A request for the phone's native dialog with a positive and a negative button. Each callback
// runs on the main thread when its button is pressed.
struct TwoButtonDialog {
  std::string positiveLabel;
  std::string negativeLabel;
  std::string title;
  std::string message;
  std::function<void()> onPositive;
  std::function<void()> onNegative;
};

// Shows one such dialog. The app hands the native dialog service in through this.
using ShowTwoButtonDialog = std::function<void(TwoButtonDialog)>;

}  // namespace sp
