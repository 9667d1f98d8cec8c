#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/CatchBoundary.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sp {

class Component;
class GameObject;

// Deferred calls and suspended routines, each owned by a component. The engine drops a
// component's work when it is torn down, while it still stands; work whose owner stopped it (the
// object was deactivated) is dropped when it comes due.
class Scheduler {
 public:
  Scheduler(const Clock& clock, CatchBoundary& boundary) : clock_(clock), boundary_(boundary) {}

  // Starts a routine: runs it to its first wait (inside the call), then parks it.
  void Start(Component& owner, Routine routine);
  void Invoke(Component& owner, double delay, std::function<void()> call);

  // Frame stage: due calls and routines whose wait has ended, in due-time order.
  void RunDue();
  // Frame stage: routines waiting for the end of the frame.
  void RunEndOfFrame();
  // Drops the work of the components of `go`, destroying routine frames now: their locals may
  // still touch their component, so the engine calls this before the object's memory goes.
  void DropOwnedBy(const GameObject& go);
  void Clear() { tasks_.clear(); }

 private:
  struct Task {
    double due = 0;
    uint64_t seq = 0;
    int64_t startFrame = 0;
    Ref<Component> owner;
    unsigned epoch = 0;
    bool isRoutine = false;
    std::function<void()> call;  // invokes
    std::unique_ptr<Routine> routine;
  };
  bool Eligible(const Task& t, bool endOfFrame) const;
  bool OwnerStillWants(const Task& t) const;
  void Park(Task task);
  void Run(Task& task);
  void RunWhere(bool endOfFrame);

  const Clock& clock_;
  CatchBoundary& boundary_;
  std::vector<Task> tasks_;
  uint64_t nextSeq_ = 0;
};

}  // namespace sp
