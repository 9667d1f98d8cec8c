/*
 * Plays the native dialog without a phone: Show records the dialog and raises a prompt on the
 * shared answers, whose reply comes back through Answered, either inside Show or later. Answered
 * stores the answer in the record and posts the tapped button's callback to the main thread.
 */
#include "platform/dialog/SandboxDialog.h"

#include "platform/engine/Engine.h"

namespace sp {

std::shared_ptr<SandboxDialog> SandboxDialog::Create(Engine& engine,
                                                     std::shared_ptr<PromptAnswers<DialogAnswer>> answers) {
  return std::make_shared<SandboxDialog>(engine, std::move(answers));
}

SandboxDialog::SandboxDialog(Engine& engine, std::shared_ptr<PromptAnswers<DialogAnswer>> answers)
    : engine_(engine), answers_(std::move(answers)) {
  // A sandbox given no answers gets its own, defaulting to No, so its dialogs are answered at once
  // and never wait.
  if (!answers_) answers_ = std::make_shared<PromptAnswers<DialogAnswer>>(DialogAnswer::No);
}

void SandboxDialog::SetButtonLabels(const std::string& positive, const std::string& negative) {
  positive_ = positive;
  negative_ = negative;
  engine_.trace().Emit("dialog", "labels \"" + positive + "\" \"" + negative + "\"");
}

void SandboxDialog::Show(const std::string& title, const std::string& message, std::function<void()> onPositive,
                         std::function<void()> onNegative) {
  // The reply keeps an index, not a pointer, because showing further dialogs can move the records
  // in memory.
  const size_t index = shown_.size();
  // The labels are copied into the record, so a later SetButtonLabels leaves this dialog as it was
  // shown.
  shown_.push_back({title, message, positive_, negative_, std::nullopt});
  engine_.trace().Emit("dialog", "show \"" + title + "\" \"" + message + "\" [" + positive_ + "] [" + negative_ + "]");
  std::weak_ptr<SandboxDialog> self = weak_from_this();
  // Ask does not tell whether it answered, so the count does: 0 before and 1 after means this
  // dialog was queued.
  const size_t waitingBefore = answers_->waiting();
  answers_->Ask([self, index, onPositive = std::move(onPositive), onNegative = std::move(onNegative)](
                    DialogAnswer answer, bool byDefault) {
    if (auto held = self.lock()) held->Answered(index, answer, byDefault, answer == DialogAnswer::Yes ? onPositive : onNegative);
  });
  if (answers_->waiting() > waitingBefore) engine_.trace().Emit("dialog", "waits for the player (dialog yes|no)");
}

void SandboxDialog::Answered(size_t index, DialogAnswer answer, bool byDefault, std::function<void()> callback) {
  Shown& dialog = shown_.at(index);
  dialog.answer = answer;
  const std::string& label = answer == DialogAnswer::Yes ? dialog.positive : dialog.negative;
  engine_.trace().Emit("dialog", std::string("answer ") + AnswerName(answer) + " [" + label + "]" +
                                     (byDefault ? " (default)" : ""));
  // Posted, so the callback runs in the frame, inside the engine's catch boundary, never inside
  // Show or inside the script command that answered.
  if (callback) engine_.mainThread().Post(std::move(callback));
}

// The pointers aim into shown_, so use them before the next Show, which may reallocate it.
std::vector<const SandboxDialog::Shown*> SandboxDialog::Waiting() const {
  std::vector<const Shown*> waiting;
  for (const auto& d : shown_)
    if (!d.answer) waiting.push_back(&d);
  return waiting;
}

}  // namespace sp
