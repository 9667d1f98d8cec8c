#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sp {

// The mobile ads SDK's own thread. The main thread hands it a batch of callbacks and waits until
// it has raised them all, in order: the events really cross threads, yet each lands at the same
// point of the same frame in every run.
class SdkThread {
 public:
  SdkThread();
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Raises `calls` on the SDK thread and returns once the last one has returned. What escaped a
  // call comes back as its message; the calls after it still run.
  std::vector<std::string> RaiseAll(std::vector<std::function<void()>> calls);
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::function<void()>> inbox_;
  std::vector<std::string> errors_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // last, so it starts after the members it uses
};

}  // namespace sp
