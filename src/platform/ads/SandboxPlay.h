#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "platform/device/PromptAnswers.h"
#include "platform/device/SandboxSettings.h"

namespace sp {

// An opened sandbox ad asks the player for an answer; `trace` writes what happened ("answer watch
// (default)", "waits for the player ..."), `answered` is told the answer when it comes, now or
// later. Both must stay safe to call after their network has gone.
void AwaitAnswer(PromptAnswers<AdAnswer>& answers, const std::function<void(const std::string&)>& trace,
                 std::function<void(AdAnswer)> answered);

// When an ad that opened at `openedAt` and plays `showSeconds` ends, answered at `now`.
inline double EndOfPlay(double now, double openedAt, double showSeconds) {
  return std::max(now, openedAt + showSeconds);
}

}  // namespace sp
