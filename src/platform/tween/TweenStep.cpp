/*
 * Implements the two kinds of step behind the factories ScaleBy and FadeTo. Begin stores the start
 * value, Apply sets a value between start and end, and Finish sets the end value and traces it if
 * the step changes anything. Begin must come first, since the others work from what it stored.
 */
#include "platform/tween/TweenStep.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

class ScaleStep : public TweenStep {
 public:
  ScaleStep(Transform& target, Vector3 by, float duration, Ease ease)
      : TweenStep(duration, ease), target_(RefTo(&target)), by_(by) {}
  bool TargetAlive() const override { return static_cast<bool>(target_); }
  void Begin() override {
    if (Transform* t = target_.get()) from_ = t->localScale();
  }
  void Apply(float eased) override {
    // `by_` is added, not multiplied: from scale 1 by 0.2, an eased 0.5 gives 1.1.
    if (Transform* t = target_.get()) t->SetLocalScaleUntraced(from_ + by_ * eased);
  }
  void Finish() override {
    Transform* t = target_.get();
    if (!t) return;
    // Set from the start value again, so the end does not depend on which fractions Apply saw.
    t->SetLocalScaleUntraced(from_ + by_);
    if (!(by_ == Vector3{})) t->TraceLocalScale();
  }

 private:
  Ref<Transform> target_;
  Vector3 by_;
  Vector3 from_;
};

class FadeStep : public TweenStep {
 public:
  FadeStep(Image& target, float alpha, float duration, Ease ease)
      : TweenStep(duration, ease), target_(RefTo(&target)), to_(alpha) {}
  bool TargetAlive() const override { return static_cast<bool>(target_); }
  void Begin() override {
    if (Image* i = target_.get()) from_ = i->color().a;
  }
  void Apply(float eased) override { SetAlpha(from_ + (to_ - from_) * eased); }
  void Finish() override {
    SetAlpha(to_);
    if (Image* i = target_.get(); i && from_ != to_) i->TraceColor();
  }

 private:
  void SetAlpha(float a) {
    Image* i = target_.get();
    if (!i) return;
    // Takes the current colour, so red, green and blue changed during the fade are kept.
    Color c = i->color();
    c.a = a;
    i->SetColorUntraced(c);
  }

  Ref<Image> target_;
  float to_;
  float from_ = 1;
};

}  // namespace

std::unique_ptr<TweenStep> ScaleBy(Transform& target, Vector3 by, float duration, Ease ease) {
  return std::make_unique<ScaleStep>(target, by, duration, ease);
}

std::unique_ptr<TweenStep> FadeTo(Image& target, float alpha, float duration, Ease ease) {
  return std::make_unique<FadeStep>(target, alpha, duration, ease);
}

}  // namespace sp
