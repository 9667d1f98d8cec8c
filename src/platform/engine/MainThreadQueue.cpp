#include "platform/engine/MainThreadQueue.h"

namespace sp {

void MainThreadQueue::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  pending_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain(const std::function<void(const std::function<void()>&)>& run) {
  // A job posted after this look waits for the next drain, as one posted during the drain does.
  if (!pending_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(jobs_);
    pending_.store(false, std::memory_order_relaxed);
  }
  for (const auto& job : batch) run(job);
}

}  // namespace sp
