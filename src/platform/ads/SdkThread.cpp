/*
 * Passes one batch of calls at a time to a worker thread and takes the error messages back. busy_
 * says whose turn it is: RaiseAll sets it with the batch, Work clears it once the errors are
 * stored, and both wait on the same condition variable.
 */
#include "platform/ads/SdkThread.h"

#include <exception>

namespace sp {

SdkThread::SdkThread() : thread_([this] { Work(); }) {}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

std::vector<std::string> SdkThread::RaiseAll(std::vector<std::function<void()>> calls) {
  if (calls.empty()) return {};
  // There is room for a single batch, so one thread at a time may call this, and never from inside
  // a call being raised: that would wait for itself.
  std::unique_lock lock(mutex_);
  inbox_ = std::move(calls);
  errors_.clear();
  busy_ = true;
  cv_.notify_all();
  cv_.wait(lock, [this] { return !busy_; });
  return std::move(errors_);
}

void SdkThread::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    cv_.wait(lock, [this] { return busy_ || stop_; });
    // Testing busy_ and not stop_ lets a batch already handed over run before the thread ends.
    if (!busy_) return;  // stopping, nothing handed over
    std::vector<std::function<void()>> batch;
    batch.swap(inbox_);
    lock.unlock();
    std::vector<std::string> errors;
    for (auto& call : batch) {
      try {
        call();
      } catch (const std::exception& e) {
        errors.push_back(e.what());
      } catch (...) {
        errors.push_back("unknown exception");
      }
    }
    batch.clear();  // what the calls captured goes before the main thread goes on
    lock.lock();
    errors_ = std::move(errors);
    busy_ = false;
    cv_.notify_all();
  }
}

}  // namespace sp
