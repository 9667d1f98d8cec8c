#pragma once
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PhoneServices.h"
#include "support/TestWorld.h"

namespace sp::test {

// What the ad SDKs' handlers saw, from whatever thread they ran on.
class Heard {
 public:
  void Note(const std::string& what) {
    std::lock_guard lock(mutex_);
    lines_.push_back(what);
    threads_.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
};

// An engine with an empty scene and the phone's services made from `world.device`.
struct AdSandboxWorld {
  TestWorld world;
  Heard heard;

  PhoneServices& Open() {
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    world.Frames(1);  // time 0
    return PhoneServices::Of(world.engine());
  }
  double time() { return world.engine().clock().time; }
  // Steps until `done` or `seconds` of game time have passed; the time it was reached, or -1.
  template <class F>
  double Until(F done, double seconds = 30) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (done()) return time();
      world.Frames(1);
    }
    return done() ? time() : -1;
  }
};

}  // namespace sp::test
