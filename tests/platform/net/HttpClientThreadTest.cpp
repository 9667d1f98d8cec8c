/*
 * Drives the real HttpClient against a server on this machine and checks how each request ends. A
 * request goes out through the client, and its completion comes back through a MainThreadQueue
 * that the test has to drain itself; without draining, no response would ever be seen as done. The
 * table of roads pairs a server behaviour with the outcome expected from it, under short time and
 * size limits. The last test destroys the client with requests still open and then drains the
 * queue they completed into.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace sp::test {
namespace {
using Act = LocalHttpServer::Act;

class HttpClientThread : public ::testing::Test {
 protected:
  // Drains the queue on this thread until the response is done. A response that never comes is
  // reported by the EXPECT before value() is read.
  HttpResponse Fetch(HttpRequest request) {
    Async<HttpResponse> response = http.Get(std::move(request));
    EXPECT_TRUE(DrainUntil(queue, [&] { return response.done(); }));
    return response.value();
  }
  // The limits are tight so that a hanging or endless route ends quickly: half a second in total
  // and 4096 bytes of body.
  HttpRequest To(const std::string& path) const {
    HttpRequest r;
    r.url = server.Url(path);
    r.connectTimeoutSeconds = 2;
    r.totalTimeoutSeconds = 0.5;
    r.maxBodyBytes = 4096;
    return r;
  }

  // The order matters: http holds on to queue, and members are destroyed in reverse, so the client
  // goes before the queue and the server.
  LocalHttpServer server;
  MainThreadQueue queue;
  HttpClient http{queue};
};

struct Road {
  const char* name;
  LocalHttpServer::Route route;
  bool networkError;
  long status;
  // An empty fragment is found in every string, so a road can demand a network error without
  // fixing its wording.
  std::string bodyOrError;  // the body of a response, a fragment of the error of a network error
};

class HttpClientThreadRoads : public HttpClientThread, public ::testing::WithParamInterface<Road> {};

// Either outcome is checked whole: a network error must leave the body empty, and a response must
// carry the served body unchanged.
TEST_P(HttpClientThreadRoads, EachEndsBoundedWithItsOutcome) {
  const Road& road = GetParam();
  server.Serve("/doc", road.route);
  const HttpResponse r = Fetch(To("/doc"));
  EXPECT_EQ(r.networkError, road.networkError) << r.error;
  EXPECT_EQ(r.status, road.status);
  if (road.networkError) {
    EXPECT_NE(r.error.find(road.bodyOrError), std::string::npos) << r.error;
    EXPECT_EQ(r.body, "");
  } else {
    EXPECT_EQ(r.body, road.bodyOrError);
  }
}

// The size limit is tested on both sides: a body of exactly 4096 bytes arrives, one of 5000 is
// refused with status 0 although the server answered 200. A status of 500 is still a response, not
// a network error.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpClientThreadRoads,
    ::testing::Values(Road{"Answers", {Act::Answer, 200, R"({"a": 1})"}, false, 200, R"({"a": 1})"},
                      Road{"ErrorStatusIsAResponse", {Act::Answer, 500, "<h1>Internal error</h1>"}, false, 500,
                           "<h1>Internal error</h1>"},
                      Road{"EmptyBody", {Act::Answer, 204, ""}, false, 204, ""},
                      Road{"Hangs", {Act::Hang, 0, ""}, true, 0, "timed out"},
                      Road{"Resets", {Act::Reset, 0, ""}, true, 0, ""},
                      Road{"SendsForEver", {Act::Endless, 0, ""}, true, 0, "body exceeds 4096 bytes"},
                      Road{"DeclaresTooMuch", {Act::Answer, 200, std::string(5000, 'x')}, true, 0,
                           "body exceeds 4096 bytes"},
                      Road{"ExactlyTheBound", {Act::Answer, 200, std::string(4096, 'x')}, false, 200,
                           std::string(4096, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientThread, AnUnknownPageIsA404ResponseNotANetworkError) {
  const HttpResponse r = Fetch(To("/missing"));
  EXPECT_FALSE(r.networkError);
  EXPECT_EQ(r.status, 404);
}

TEST_F(HttpClientThread, RefusedOrMalformedAddressesAndOtherSchemesAreNetworkErrors) {
  for (const char* url : {"http://127.0.0.1:1/", "", "not a url", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    HttpRequest r;
    r.url = url;
    r.connectTimeoutSeconds = 2;
    r.totalTimeoutSeconds = 2;
    const HttpResponse response = Fetch(r);
    EXPECT_TRUE(response.networkError) << url;
    EXPECT_FALSE(response.error.empty()) << url;
  }
}

TEST_F(HttpClientThread, FileAddressesOnlyWhereTheRequestAllowsThem) {
  // The spaces in the name make FileUrl deal with a path that cannot stand in an address as it is.
  const std::string path = (std::filesystem::temp_directory_path() / "storypick http file test.json").string();
  std::ofstream(path) << "{\"k\": 1}";
  HttpRequest request;
  request.url = FileUrl(path);
  const HttpResponse refused = Fetch(request);
  EXPECT_TRUE(refused.networkError);
  // The same request is sent again with just the permission changed, so the refusal before it can
  // have no other cause.
  request.allowFile = true;
  const HttpResponse read = Fetch(request);
  EXPECT_FALSE(read.networkError) << read.error;
  EXPECT_EQ(read.status, 200);
  EXPECT_EQ(read.body, "{\"k\": 1}");
  std::filesystem::remove(path);
}

TEST_F(HttpClientThread, CompletionsRunOnTheDrainingThreadInTheOrderSent) {
  server.Serve("/a", {Act::Answer, 200, "a"});
  server.Serve("/b", {Act::Answer, 500, "b"});
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> seen;  // touched only by this thread
  for (const char* path : {"/a", "/b", "/a"})
    http.Send(To(path), [&](HttpResponse r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      seen.push_back(r.body);
    });
  // The completions append to seen while DrainUntil runs here, so no lock is needed. The 500 in
  // the middle must keep its place in the order.
  ASSERT_TRUE(DrainUntil(queue, [&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(HttpClientThreadShutdown, RequestsInFlightOrWaitingCompleteAsCancelled) {
  LocalHttpServer server;
  server.Serve("/hang", {Act::Hang, 0, ""});
  MainThreadQueue queue;
  std::vector<Async<HttpResponse>> pending;
  {
    // The inner scope destroys the client while queue and server are still alive.
    HttpClient http(queue);
    HttpRequest r;
    r.url = server.Url("/hang");
    r.totalTimeoutSeconds = 600;  // only the shutdown ends it
    for (int i = 0; i < 3; ++i) pending.push_back(http.Get(r));
    // Waits for the first request to reach the server, so that the client is destroyed with one
    // request really in flight.
    ASSERT_TRUE(DrainUntil(queue, [&] { return server.Hits("/hang") == 1; }));
  }
  // The cancelled completions were left in the queue by the client's end; they take effect when
  // the jobs are run here.
  queue.Drain([](const std::function<void()>& job) { job(); });
  for (const auto& p : pending) {
    ASSERT_TRUE(p.done());
    EXPECT_TRUE(p.value().networkError);
    EXPECT_EQ(p.value().error, "request cancelled");
  }
}

}  // namespace
}  // namespace sp::test
