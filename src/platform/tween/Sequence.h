#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/TweenStep.h"

namespace sp {

// Steps played one after another, then a completion action. Built, then handed to TweenSystem::Play.
class Sequence {
 public:
  Sequence& Append(std::unique_ptr<TweenStep> step);
  Sequence& OnComplete(std::function<void()> action);

  const std::vector<std::unique_ptr<TweenStep>>& steps() const { return steps_; }
  // Taken once: the action runs at most once.
  std::function<void()> TakeCompletion() { return std::exchange(completion_, nullptr); }

 private:
  std::vector<std::unique_ptr<TweenStep>> steps_;
  std::function<void()> completion_;
};

}  // namespace sp
