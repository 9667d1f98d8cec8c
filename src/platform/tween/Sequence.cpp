/*
 * Collects steps in call order, ignoring null ones, and keeps just the last completion action
 * given.
 */
#include "platform/tween/Sequence.h"

namespace sp {

Sequence& Sequence::Append(std::unique_ptr<TweenStep> step) {
  if (step) steps_.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> action) {
  completion_ = std::move(action);
  return *this;
}

}  // namespace sp
