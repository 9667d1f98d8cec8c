#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Sequence.h"

namespace sp {

// Plays sequences on the engine's clock at stage 7 of the frame. Made on first use, so objects
// and runs that never tween pay nothing per frame.
class TweenSystem : public EngineService {
 public:
  explicit TweenSystem(Engine& engine) : engine_(engine) {}
  static TweenSystem& Of(Engine& engine) { return engine.Service<TweenSystem>(); }

  // Plays `sequence` from the current time, with no delay and no repetition. It ends without
  // its completion as soon as `owner` or the target of any of its steps is destroyed.
  void Play(Component& owner, Sequence sequence);
  std::size_t playing() const { return playing_.size(); }

  void Tick() override;

 private:
  struct Playing {
    Ref<Component> owner;
    Sequence sequence;
    double stepStart = 0;  // when the current step began
    std::size_t current = 0;
    bool begun = false;  // the current step has read its start value
    bool over = false;
  };
  bool Alive(const Playing& p) const;
  // Moves `p` to the current time; true once its last step has finished.
  bool Advance(Playing& p);

  Engine& engine_;
  std::vector<Playing> playing_;
};

}  // namespace sp
