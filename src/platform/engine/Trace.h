#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"

namespace sp {

// The run's trace: "t=<seconds> f=<frame> <category> <details>" lines. Categories can be filtered;
// an empty filter keeps them all. Lines go to a function (stdout in the runner, a vector in tests).
class Trace {
 public:
  explicit Trace(const Clock& clock) : clock_(clock) {}

  void SetOutput(std::function<void(const std::string&)> out) { out_ = std::move(out); }
  void SetFilter(std::set<std::string> categories) { filter_ = std::move(categories); }
  bool Enabled(const std::string& category) const {
    return out_ && (filter_.empty() || filter_.count(category) > 0);
  }
  void Emit(const std::string& category, const std::string& details);
  // Written whatever the filter: lines the user asked for (show, prefs).
  void EmitAlways(const std::string& category, const std::string& details);

 private:
  const Clock& clock_;
  std::function<void(const std::string&)> out_;
  std::set<std::string> filter_;
};

}  // namespace sp
