#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Clock.h"

namespace sp {

// The events of a sandbox ad network, each due at an instant of game time, so that a run lands
// them on the same frames every time.
class SandboxSchedule {
 public:
  // What the SDK raises, on the thread that the network raises on; empty raises nothing.
  using Raise = std::function<void()>;
  // Runs on the main thread when the event is due: updates the network's state, writes the trace,
  // and returns what to raise (nothing when the event's ad went meanwhile).
  using Fire = std::function<Raise()>;

  struct Event {
    double due = 0;
    uint64_t seq = 0;
    Fire fire;
  };

  void At(double due, Fire fire);
  // Removes and returns the events due by `clock`, by due time, then in the order scheduled.
  std::vector<Event> TakeDue(const Clock& clock);
  bool empty() const { return events_.empty(); }
  size_t size() const { return events_.size(); }

 private:
  std::vector<Event> events_;
  uint64_t nextSeq_ = 0;
};

}  // namespace sp
