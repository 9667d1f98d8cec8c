/*
 * Runs queued GET requests one after another on a worker thread and posts each outcome to the main
 * thread's queue. Send adds a job and wakes the worker; Run takes it, Perform does the blocking
 * transfer, and Hand posts the completion and lowers the in-flight count. The mutex guards the job
 * queue, the count and the stop flag, while the cancel flag is atomic because a running transfer
 * polls it without the lock.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <filesystem>
#include <memory>

namespace sp {
namespace {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// Where the bytes go; stops the transfer past the bound.
struct BodySink {
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  const size_t bytes = size * count;
  // A chunk is taken whole or not at all: with a bound of 10 and 8 bytes held, 2 more fit, but 3
  // are refused and none of them is kept.
  if (sink.body.size() + bytes > sink.maxBytes) {
    sink.tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  sink.body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;  // non-zero aborts
}

// Rounds to the nearest millisecond, so 1.5 seconds gives 1500. Zero or less becomes 1, since
// libcurl reads a 0 as "use the default", which for the total time means no limit.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000 + 0.5) : 1; }

HttpResponse Failure(std::string error) {
  HttpResponse r;
  r.networkError = true;
  r.error = std::move(error);
  return r;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {
  InitCurlOnce();
  worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  // Makes the transfer in flight abort at its next progress call, so the join need not wait for
  // its timeout.
  cancel_ = true;
  wake_.notify_all();
  worker_.join();
  // The worker has ended by now, so the queue is read without the lock.
  for (auto& job : jobs_) Hand(std::move(job), Failure("request cancelled"));
}

void HttpClient::Send(HttpRequest request, HttpCompletion done) {
  if (observer_.sent) observer_.sent(request);
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(request), std::move(done)});
    // Counted in the same locked step as the push, so the worker cannot finish the job before it
    // is counted.
    ++inFlight_;
  }
  wake_.notify_one();
}

void HttpClient::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return inFlight_ == 0 || stopping_; });
}

Async<HttpResponse> HttpClient::Get(HttpRequest request) {
  Async<HttpResponse> operation;
  // The callback holds a copy of the operation; this relies on copies sharing one state, so that
  // completing it also completes the one returned.
  Send(std::move(request), [operation](HttpResponse response) mutable { operation.Complete(std::move(response)); });
  return operation;
}

void HttpClient::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;  // what is left is cancelled by the destructor
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Done without the lock, so Send does not block while a transfer runs.
    HttpResponse response = Perform(job.request);
    Hand(std::move(job), std::move(response));
  }
}

void HttpClient::Hand(Job job, HttpResponse response) {
  if (job.done || observer_.ended) {
    // The closure owns all it needs and does not capture the client, so it can still run after the
    // client is destroyed.
    mainThread_.Post([ended = observer_.ended, request = std::move(job.request), done = std::move(job.done),
                      response = std::move(response)]() mutable {
      if (ended) ended(request, response);
      if (done) done(std::move(response));
    });
  }
  {
    std::lock_guard lock(mutex_);
    // Lowered only after the post; the other way round, WaitIdle could return before the
    // completion is in the queue.
    --inFlight_;
  }
  idle_.notify_all();
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  if (cancel_) return Failure("request cancelled");
  const std::string& address = request.readUrl.empty() ? request.url : request.readUrl;
  const bool file = IsFileUrl(address);
  // Tests the address that is really read, which may be a file even when `url` is not.
  if (file && !request.allowFile) return Failure("file addresses are not allowed for this request");
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failure("cannot start a request");
  BodySink sink;
  sink.maxBytes = request.maxBodyBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, request.allowFile ? "http,https,file" : "http,https");
  // Kept apart from the list above, which may include file: a redirect can lead to http or https
  // only.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are on a worker thread
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeoutSeconds));
  // Refuses early when the size is announced; WriteBody holds the bound for a body whose length is
  // not known beforehand.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancel_);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "storypick");
  const CURLcode code = curl_easy_perform(c);
  // Tested first, because a refusal by WriteBody would otherwise show up as a general write error.
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failure("body exceeds " + std::to_string(request.maxBodyBytes) + " bytes");
  if (code == CURLE_ABORTED_BY_CALLBACK) return Failure("request cancelled");
  if (code != CURLE_OK) return Failure(errorText[0] ? errorText : curl_easy_strerror(code));
  HttpResponse response;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // A file transfer has no HTTP status of its own, and curl leaves the code at 0.
  if (file) response.status = 200;
  response.body = std::move(sink.body);
  return response;
}

bool IsFileUrl(const std::string& url) { return url.size() >= 5 && strncasecmp(url.c_str(), "file:", 5) == 0; }

std::string FileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 too. A
  // space, 0x20, becomes "%20".
  for (unsigned char c : std::filesystem::absolute(path).lexically_normal().string()) {
    const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~' || c == '/';
    if (safe) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

}  // namespace sp
