#pragma once

namespace sp {

// A platform service that lives beside the engine (tweens, the Android device): made on first use
// through Engine::Service<T>() and kept for the engine's life. The engine calls its frame stages.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Stage 7 of the frame, after deferred calls and routines, before the timeline players.
  virtual void Tick() {}
  // After the end-of-frame routines, before the front end draws.
  virtual void FrameEnd() {}
};

}  // namespace sp
