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
