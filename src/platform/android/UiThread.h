#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sp {

// Android's UI thread on the emulated device: a thread of its own that runs posted jobs in the
// order posted. It starts with the first job, so a device that never posts runs no thread.
class UiThread {
 public:
  // `onError` gets the message of what escapes a job, on the UI thread; the thread goes on.
  explicit UiThread(std::function<void(const std::string&)> onError) : onError_(std::move(onError)) {}
  ~UiThread() { Stop(); }
  UiThread(const UiThread&) = delete;
  UiThread& operator=(const UiThread&) = delete;

  void Post(std::function<void()> job);
  // Blocks until every job posted before the call has run. Never call it from a job.
  void WaitIdle();
  // Runs what is still posted, then ends the thread.
  void Stop();
  bool IsCurrent() const;

 private:
  void Loop();

  std::function<void(const std::string&)> onError_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  uint64_t posted_ = 0, done_ = 0;
  bool stopping_ = false;
  std::thread::id id_;
  std::thread thread_;
};

}  // namespace sp
