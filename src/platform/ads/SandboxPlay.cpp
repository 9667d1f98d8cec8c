/*
 * Puts an opened ad's question to the answer queue and traces the reply before passing it on.
 */
#include "platform/ads/SandboxPlay.h"

namespace sp {

void AwaitAnswer(PromptAnswers<AdAnswer>& answers, const std::function<void(const std::string&)>& trace,
                 std::function<void(AdAnswer)> answered) {
  const size_t waitingBefore = answers.waiting();
  // The lambda copies `trace`, because the caller's reference may be gone when a late answer
  // comes.
  answers.Ask([trace, answered = std::move(answered)](AdAnswer a, bool byDefault) {
    trace(std::string("answer ") + AnswerName(a) + (byDefault ? " (default)" : ""));
    answered(a);
  });
  if (answers.waiting() > waitingBefore) trace("waits for the player (ad watch|skip|close)");
}

}  // namespace sp
