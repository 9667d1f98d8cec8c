#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace sp {

// Work that other threads hand to the main thread; drained once a frame, in the order posted.
class MainThreadQueue {
 public:
  void Post(std::function<void()> job);
  // Runs what was posted before the call; jobs posted meanwhile wait for the next drain.
  void Drain(const std::function<void(const std::function<void()>&)>& run);

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
  // Set with the jobs, under the lock: most frames find nothing and skip the lock.
  std::atomic<bool> pending_{false};
};

}  // namespace sp
