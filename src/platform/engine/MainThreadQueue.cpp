#include "platform/engine/MainThreadQueue.h"

namespace sp {

void MainThreadQueue::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
}

void MainThreadQueue::Drain(const std::function<void(const std::function<void()>&)>& run) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(jobs_);
  }
  for (const auto& job : batch) run(job);
}

}  // namespace sp
