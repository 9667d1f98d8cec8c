#pragma once
#include <exception>
#include <utility>

#include "platform/engine/Log.h"

namespace sp {

class Component;

// The one place where what escapes game code is caught: hooks, input, main-thread jobs, by-name
// calls, routines, deferred calls and stage systems all run through it. What escaped is logged as
// "<Type on path> <what>: <message>" and the frame goes on with the next piece of work.
class CatchBoundary {
 public:
  explicit CatchBoundary(Log& log) : log_(log) {}

  // Runs fn; false when something escaped it (and was logged).
  template <class F>
  bool Run(const Component* who, const char* what, F&& fn) {
    try {
      std::forward<F>(fn)();
      return true;
    } catch (...) {
      Report(who, what, std::current_exception());
      return false;
    }
  }

 private:
  void Report(const Component* who, const char* what, std::exception_ptr error);
  Log& log_;
};

}  // namespace sp
