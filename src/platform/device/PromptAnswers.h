#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace sp {

// The player's answers to what the phone puts before them (an ad, a native dialog). A script or the
// console gives answers; a prompt takes the oldest answer given ahead, else the default answer,
// else waits until one is given. Main thread only.
template <class Answer>
class PromptAnswers {
 public:
  // `byDefault` tells the trace whether the player or the default setting answered.
  using Reply = std::function<void(Answer answer, bool byDefault)>;

  explicit PromptAnswers(std::optional<Answer> byDefault = std::nullopt) : default_(byDefault) {}

  void SetDefault(std::optional<Answer> answer) { default_ = answer; }
  const std::optional<Answer>& defaultAnswer() const { return default_; }

  // A prompt is raised: answered inside the call when an answer is at hand, else it waits.
  void Ask(Reply reply) {
    if (!ahead_.empty()) {
      const Answer a = ahead_.front();
      ahead_.pop_front();
      reply(a, false);
    } else if (default_) {
      reply(*default_, true);
    } else {
      waiting_.push_back(std::move(reply));
    }
  }

  // The player answers the oldest waiting prompt or, with none waiting, the next one raised.
  // True when a waiting prompt took it.
  bool Give(Answer answer) {
    if (waiting_.empty()) {
      ahead_.push_back(answer);
      return false;
    }
    Reply reply = std::move(waiting_.front());
    waiting_.pop_front();
    reply(answer, false);
    return true;
  }

  size_t waiting() const { return waiting_.size(); }
  size_t givenAhead() const { return ahead_.size(); }

 private:
  std::optional<Answer> default_;
  std::deque<Answer> ahead_;
  std::deque<Reply> waiting_;
};

}  // namespace sp
