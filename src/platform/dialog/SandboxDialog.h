#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PromptAnswers.h"
#include "platform/device/SandboxSettings.h"
#include "platform/dialog/NativeDialog.h"

namespace sp {

class Engine;

// The native dialog on the desktop: recorded in the trace ("dialog"), answered by the player's
// answers (the script's `dialog yes|no`, the console, or the default setting). The tapped
// button's callback runs at the input stage of the next frame, on the main thread.
class SandboxDialog : public NativeDialog, public std::enable_shared_from_this<SandboxDialog> {
 public:
  struct Shown {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::optional<DialogAnswer> answer;  // none while it waits
  };

  static std::shared_ptr<SandboxDialog> Create(Engine& engine, std::shared_ptr<PromptAnswers<DialogAnswer>> answers);
  // Use Create: a waiting dialog holds the sandbox weakly.
  SandboxDialog(Engine& engine, std::shared_ptr<PromptAnswers<DialogAnswer>> answers);

  void SetButtonLabels(const std::string& positive, const std::string& negative) override;
  void Show(const std::string& title, const std::string& message, std::function<void()> onPositive,
            std::function<void()> onNegative) override;

  // Every dialog shown in this run, oldest first.
  const std::vector<Shown>& shown() const { return shown_; }
  // The dialogs on screen, waiting for the player, oldest first.
  std::vector<const Shown*> Waiting() const;

 private:
  void Answered(size_t index, DialogAnswer answer, bool byDefault, std::function<void()> callback);

  Engine& engine_;
  std::shared_ptr<PromptAnswers<DialogAnswer>> answers_;
  std::string positive_ = "Yes";
  std::string negative_ = "No";
  std::vector<Shown> shown_;
};

}  // namespace sp
