#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sp {

// What a suspended routine waits for.
struct WaitRequest {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> ready;  // Kind::Until: an Async operation's completion
};

// A routine: a C++20 coroutine that the engine runs on the main thread. It awaits WaitForSeconds,
// NextFrame, WaitForEndOfFrame or an Async operation.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    WaitRequest wait;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; rethrows what escaped the routine.
  void Resume();
  const WaitRequest& wait() const { return handle_.promise().wait; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Ends in the first frame whose time is at least now + seconds.
struct WaitForSeconds : detail::WaitAwaiter {
  explicit WaitForSeconds(double s) : WaitAwaiter{{WaitRequest::Kind::Seconds, s, {}}} {}
};
// Ends after the frame's last stage, before destruction.
struct WaitForEndOfFrame : detail::WaitAwaiter {
  WaitForEndOfFrame() : WaitAwaiter{{WaitRequest::Kind::EndOfFrame, 0, {}}} {}
};
// Ends in the next frame.
struct NextFrame : detail::WaitAwaiter {
  NextFrame() : WaitAwaiter{{WaitRequest::Kind::NextFrame, 0, {}}} {}
};

// An operation that completes on the main thread (a web request, a download, a sign-in). Its
// producer calls Complete, typically from a job posted to the main-thread queue; a routine awaits it.
template <class T>
class Async {
 public:
  Async() : state_(std::make_shared<State>()) {}
  bool done() const { return state_->done; }
  const T& value() const { return state_->value; }
  void Complete(T value) {
    state_->value = std::move(value);
    state_->done = true;
  }

  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitRequest{WaitRequest::Kind::Until, 0, [s = state_] { return s->done; }};
  }
  const T& await_resume() const { return state_->value; }

 private:
  struct State {
    bool done = false;
    T value{};
  };
  std::shared_ptr<State> state_;
};

}  // namespace sp
