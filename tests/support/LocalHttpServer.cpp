/*
 * Serves canned HTTP answers on the loopback interface, with one thread accepting connections and
 * one more for each connection. Serve fills the route table, a connection thread looks up its path
 * there and counts the hit, and Hits reads the count; a mutex guards the table, the counts and the
 * thread list. Blocking waits go through WaitFor, which also watches a stop pipe, so the
 * destructor can end even a connection that hangs.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace sp::test {
namespace {

// Waits until `fd` is ready for `events` or the stop pipe is written; true when `fd` is ready.
bool WaitFor(int fd, short events, int stopFd) {
  // The stop byte is not read by anyone, so the pipe stays readable and one write wakes every
  // waiting thread.
  pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
  if (poll(fds, 2, -1) <= 0) return false;
  if (fds[1].revents) return false;
  return fds[0].revents != 0;
}

bool SendAll(int fd, const std::string& bytes, int stopFd) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    if (!WaitFor(fd, POLLOUT, stopFd)) return false;
    // Without MSG_NOSIGNAL, a client that closed early would raise SIGPIPE and could end the test
    // process. A send may also take just part of the bytes, hence the loop.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// A null body leaves out Content-Length, so the client cannot know where the answer ends; the
// Endless route relies on this.
std::string Header(int status, const std::string* body) {
  std::string h = "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") + "\r\n";
  h += "Content-Type: text/plain\r\nConnection: close\r\n";
  if (body) h += "Content-Length: " + std::to_string(body->size()) + "\r\n";
  return h + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  if (pipe(stopPipe_) != 0) throw std::runtime_error("pipe failed");
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, which getsockname reads back below.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  const char stop = 1;
  (void)!write(stopPipe_[1], &stop, 1);
  acceptor_.join();
  for (auto& t : connections_) t.join();  // the acceptor is gone: no one adds to the list now
  // Closed after the joins, so no thread can still be waiting on these descriptors.
  close(listener_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

void LocalHttpServer::Serve(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::Hits(const std::string& path) {
  std::lock_guard lock(mutex_);
  // A path that was not requested is added with a count of 0.
  return hits_[path];
}

void LocalHttpServer::AcceptLoop() {
  while (WaitFor(listener_, POLLIN, stopPipe_[0])) {
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] {
      Handle(fd);
      close(fd);
    });
  }
}

void LocalHttpServer::Handle(int fd) {
  const int stopFd = stopPipe_[0];
  std::string request;
  char buffer[4096];
  // Reads up to the blank line that ends the headers, or until 64 KiB have arrived.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    if (!WaitFor(fd, POLLIN, stopFd)) return;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  // "GET /path HTTP/1.1"
  const size_t start = request.find(' ') + 1, end = request.find(' ', start);
  // For "GET /config HTTP/1.1", start is 4 and end is 11, which gives "/config".
  const std::string path = request.substr(start, end - start);
  Route route{Act::Answer, 404, "no such page"};
  {
    std::lock_guard lock(mutex_);
    ++hits_[path];
    // Copies the route so the lock is released before the slow sending starts.
    if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
  }
  switch (route.act) {
    case Act::Answer:
      SendAll(fd, Header(route.status, &route.body) + route.body, stopFd);
      break;
    case Act::Hang:
      // Reads and drops input without answering, until the client closes or the server stops.
      while (WaitFor(fd, POLLIN, stopFd) && recv(fd, buffer, sizeof buffer, 0) > 0) {
      }
      break;
    case Act::Reset: {
      // Takes effect when the connection thread closes the socket after Handle returns.
      const linger hard{1, 0};  // close with a reset, not a goodbye
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      break;
    }
    case Act::Endless: {
      const std::string chunk(64 * 1024, 'x');
      if (SendAll(fd, Header(200, nullptr), stopFd))
        while (SendAll(fd, chunk, stopFd)) {
        }
      break;
    }
  }
}

}  // namespace sp::test
