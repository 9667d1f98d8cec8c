#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace sp {

// An event of an ad SDK: handlers are added by the game and called in the order added. Handlers
// are added on the main thread; the SDK raises the event on whatever thread it says.
template <class... Args>
class SdkEvent {
 public:
  void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void Raise(const Args&... args) const {
    for (const auto& h : handlers_)
      if (h) h(args...);
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace sp
