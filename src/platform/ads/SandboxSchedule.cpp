/*
 * Keeps events in the order they were added and sorts only those that TakeDue removes.
 */
#include "platform/ads/SandboxSchedule.h"

#include <algorithm>

namespace sp {

void SandboxSchedule::At(double due, Fire fire) { events_.push_back({due, nextSeq_++, std::move(fire)}); }

std::vector<SandboxSchedule::Event> SandboxSchedule::TakeDue(const Clock& clock) {
  std::vector<Event> due;
  std::vector<Event> later;
  for (auto& e : events_) (clock.Reached(e.due) ? due : later).push_back(std::move(e));
  events_ = std::move(later);
  // std::sort is not stable, so seq settles ties: dues 2, 1, 1 with seq 0, 1, 2 come out as seq 1,
  // 2, 0.
  std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  return due;
}

}  // namespace sp
