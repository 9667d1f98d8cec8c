#pragma once
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sp::test {

// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for the tests of what fetches over HTTP. Each
// path is given one behaviour; an unknown path answers 404. One thread accepts, one serves each
// connection; all stop when the server goes.
class LocalHttpServer {
 public:
  enum class Act {
    Answer,   // the status and body, with a Content-Length
    Hang,     // reads the request and never answers, until the client gives up
    Reset,    // reads the request and resets the connection
    Endless,  // a 200 with no length whose body never ends
  };
  struct Route {
    Act act = Act::Answer;
    int status = 200;
    std::string body;
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Serve(const std::string& path, Route route);
  std::string Url(const std::string& path) const;
  // How many requests for `path` arrived.
  int Hits(const std::string& path);

 private:
  void AcceptLoop();
  void Handle(int fd);

  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace sp::test

#include <chrono>
#include <functional>

#include "platform/engine/MainThreadQueue.h"

namespace sp::test {

// Drains `queue` on this thread, as the frame loop does, until `done` answers true. The bound is
// only a guard against a hung test, never an assertion about speed.
inline bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done, double maxSeconds = 60) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  auto run = [](const std::function<void()>& job) { job(); };
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    queue.Drain(run);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sp::test
