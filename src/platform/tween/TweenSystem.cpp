#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace sp {

void TweenSystem::Play(Component& owner, Sequence sequence) {
  playing_.push_back(Playing{owner.SelfRef(), std::move(sequence), engine_.clock().time});
}

bool TweenSystem::Alive(const Playing& p) const {
  if (!p.owner) return false;
  const auto& steps = p.sequence.steps();
  return std::all_of(steps.begin(), steps.end(), [](const auto& s) { return s->TargetAlive(); });
}

bool TweenSystem::Advance(Playing& p) {
  const Clock& clock = engine_.clock();
  const auto& steps = p.sequence.steps();
  // Several steps may end in one frame; each next one begins where the last one was due to end.
  while (p.current < steps.size()) {
    TweenStep& step = *steps[p.current];
    if (!p.begun) {
      step.Begin();
      p.begun = true;
    }
    const double end = p.stepStart + step.duration();
    if (!clock.Reached(end)) {
      const double t = (clock.time - p.stepStart) / step.duration();
      step.Apply(Evaluate(step.ease(), static_cast<float>(std::clamp(t, 0.0, 1.0))));
      return false;
    }
    step.Finish();
    p.stepStart = end;
    p.begun = false;
    ++p.current;
  }
  return true;
}

void TweenSystem::Tick() {
  // Sequences started by a completion join at the next tick.
  const std::size_t n = playing_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!Alive(playing_[i])) {
      playing_[i].over = true;  // a target or the owner is gone: no completion
      continue;
    }
    if (!Advance(playing_[i])) continue;
    playing_[i].over = true;
    Component* owner = playing_[i].owner.get();
    if (auto done = playing_[i].sequence.TakeCompletion())
      engine_.Guard(owner, "tween completion", done);  // may start tweens: playing_[i] is not used after
  }
  std::erase_if(playing_, [](const Playing& p) { return p.over; });
}

}  // namespace sp
