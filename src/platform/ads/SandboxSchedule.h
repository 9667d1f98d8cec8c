#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/MainThreadQueue.h"

namespace sp {

// The events of a sandbox ad network, each due at an instant of game time, so that a run lands
// them on the same frames every time.
class SandboxSchedule {
 public:
  struct Event {
    double due = 0;
    uint64_t seq = 0;
    // On the main thread when the event is released: updates the network's state and writes the
    // trace. False drops the event (its ad was destroyed meanwhile).
    std::function<bool()> settle;
    // The SDK's callback, raised after `settle` on the thread that the network raises on.
    std::function<void()> raise;
  };

  void At(double due, std::function<bool()> settle, std::function<void()> raise = {});
  // Removes and returns the events due by `clock`, by due time, then in the order scheduled.
  std::vector<Event> TakeDue(const Clock& clock);
  bool empty() const { return events_.empty(); }

 private:
  std::vector<Event> events_;
  uint64_t nextSeq_ = 0;
};

// Calls `(owner->*pump)()` at the main-thread stage of every frame (the drain of `queue`) for as
// long as the owner lives.
template <class T>
void PumpEveryFrame(MainThreadQueue& queue, std::weak_ptr<T> owner, void (T::*pump)()) {
  struct Job {
    MainThreadQueue* queue;
    std::weak_ptr<T> owner;
    void (T::*pump)();
    void operator()() const {
      auto o = owner.lock();
      if (!o) return;
      queue->Post(*this);  // first, so a pump that throws still runs next frame
      ((*o).*pump)();
    }
  };
  queue.Post(Job{&queue, std::move(owner), pump});
}

}  // namespace sp
