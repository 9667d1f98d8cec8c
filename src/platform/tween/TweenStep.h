#pragma once
#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace sp {

class Image;
class Transform;

// One step of a sequence: it drives one value of one target, from the value the target has when
// the step begins. Targets are held through their lifetime handles, never touched once gone.
class TweenStep {
 public:
  TweenStep(float duration, Ease ease) : duration_(duration), ease_(ease) {}
  virtual ~TweenStep() = default;
  float duration() const { return duration_; }
  Ease ease() const { return ease_; }

  virtual bool TargetAlive() const = 0;
  // Reads the start value.
  virtual void Begin() = 0;
  // Sets the value at the eased fraction of the change, without a trace line.
  virtual void Apply(float eased) = 0;
  // Sets the end value; traced, so a sequence writes one line per step and not one per frame.
  virtual void Finish() = 0;

 private:
  float duration_;
  Ease ease_;
};

// Local scale, relative: ends at the scale the target has when the step begins plus `by`.
std::unique_ptr<TweenStep> ScaleBy(Transform& target, Vector3 by, float duration, Ease ease);
// The image's colour alpha, from the alpha it has when the step begins to `alpha`.
std::unique_ptr<TweenStep> FadeTo(Image& target, float alpha, float duration, Ease ease);

}  // namespace sp
