/*
 * Runs posted jobs one at a time, in order, on a thread that the first Post starts. posted_ and
 * done_ count jobs in and out, which is how WaitIdle knows when to return.
 */
#include "platform/android/UiThread.h"

#include <exception>

namespace sp {

void UiThread::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;  // the device is going away
  jobs_.push_back(std::move(job));
  ++posted_;
  if (!thread_.joinable()) {
    // Loop first needs the lock held here, so id_ is set before a job can ask IsCurrent.
    thread_ = std::thread([this] { Loop(); });
    id_ = thread_.get_id();
  }
  wake_.notify_one();
}

bool UiThread::IsCurrent() const {
  std::lock_guard lock(mutex_);
  return std::this_thread::get_id() == id_;
}

void UiThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // With 5 posted and 3 done this waits for 5; a sixth job posted meanwhile is not waited for. A
  // job must not call this, as it would wait for itself.
  const uint64_t target = posted_;
  idle_.wait(lock, [&] { return done_ >= target; });
}

void UiThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Joined without the lock, which Loop needs to finish the jobs left.
  if (thread_.joinable()) thread_.join();
}

void UiThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing is left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Jobs run unlocked because they may call Post or IsCurrent, which take the lock.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      onError_(e.what());
    } catch (...) {
      onError_("unknown exception");
    }
    lock.lock();
    // A job that threw counts as done too, or WaitIdle would never return.
    ++done_;
    idle_.notify_all();
  }
}

}  // namespace sp
