#pragma once
#include <functional>
#include <string>

namespace sp {

// The phone's own two-button dialog. The labels set last apply to the next dialog shown; each
// button's callback runs on the main thread once the player has tapped it, never inside Show.
class NativeDialog {
 public:
  virtual ~NativeDialog() = default;
  virtual void SetButtonLabels(const std::string& positive, const std::string& negative) = 0;
  virtual void Show(const std::string& title, const std::string& message, std::function<void()> onPositive,
                    std::function<void()> onNegative) = 0;
};

}  // namespace sp
