#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Routine.h"

namespace sp {

// One GET. Every request is bounded in time and size, so a server that hangs or sends for ever
// ends as a failed request rather than a stuck launch.
struct HttpRequest {
  std::string url;
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 15;  // connection included
  size_t maxBodyBytes = 1 << 20;
  // file:// addresses too, for local sources that the app configured itself. Redirects never
  // lead to a file.
  bool allowFile = false;
  // The address read in place of `url`, when the caller resolved it (a file address made into its
  // file's absolute address); `url` is what the trace shows. Empty: `url` is read.
  std::string readUrl;
};

struct HttpResponse {
  // No response: bad address, refused, reset, timed out, cancelled, or the body went past its
  // bound. A response with an HTTP error status is not a network error.
  bool networkError = false;
  std::string error;  // why, for a network error
  long status = 0;    // the HTTP status; 200 for a file that was read
  std::string body;   // the bytes received (text for documents, image data for pictures)
};

using HttpCompletion = std::function<void(HttpResponse)>;

// Told of every request, on the main thread: as it is sent, and as its completion is handed over
// (just before the completion runs). For the trace.
struct HttpObserver {
  std::function<void(const HttpRequest&)> sent;
  std::function<void(const HttpRequest&, const HttpResponse&)> ended;
};

// HTTP(S) GET on a worker thread of its own (libcurl), one request at a time in the order sent;
// each completion is handed to the main thread through its queue. Only http and https (and file
// where a request allows it): no other scheme, no shell.
class HttpClient {
 public:
  // `mainThread` must outlive the client.
  explicit HttpClient(MainThreadQueue& mainThread);
  // Stops the worker. Requests still waiting, and the one in flight, complete as cancelled network
  // errors, so no routine waits for ever; their completions still go through the queue.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `done` runs on the main thread when the queue is drained after the request ends.
  void Send(HttpRequest request, HttpCompletion done);
  // The same, as an operation a routine can await. Keep the operation, or copy the result
  // (`HttpResponse r = co_await http.Get(...)`): a reference into a temporary operation dangles.
  Async<HttpResponse> Get(HttpRequest request);
  // Blocks until every request sent so far has ended and its completion is in the queue. Each
  // request is bounded in time, so the wait is too.
  void WaitIdle();
  // Set before the first request; the worker reads it for each completion.
  void SetObserver(HttpObserver observer) { observer_ = std::move(observer); }

 private:
  struct Job {
    HttpRequest request;
    HttpCompletion done;
  };
  void Run();
  HttpResponse Perform(const HttpRequest& request);
  void Hand(Job job, HttpResponse response);

  MainThreadQueue& mainThread_;
  HttpObserver observer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  int inFlight_ = 0;  // sent, completion not yet posted
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

// A "file:" address, in any case.
bool IsFileUrl(const std::string& url);
// A file:// address for a local path (made absolute, unsafe bytes percent-encoded).
std::string FileUrl(const std::string& path);

}  // namespace sp
