/*
 * Exercises remote configuration end to end: a fetch goes through the HTTP client to a local
 * server, its completion is queued, and draining that queue raises the event. A fetched object
 * replaces the configuration in use and is written to a cache file, which a later service over the
 * same folder starts from. Failures leave the configuration as it was and still raise an event.
 * The last tests cover the file helpers for whole-file replacement and bounded reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/cloud/AtomicFile.h"
#include "platform/cloud/DesktopRemoteConfig.h"
#include "support/LocalHttpServer.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {
using Act = LocalHttpServer::Act;

const char* kBundled = R"({"needMenuAd": "no", "Ratenum": "5"})";

// A remote-configuration service over a temp folder (cache beside "prefs.db", the bundled file)
// and a local HTTP server; every event it raises is kept.
class RemoteConfigThread : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (std::filesystem::path(dir.path()) / name).string(); }
  // The cache and bundled paths depend only on the temp folder, so two services with different
  // endpoints share one cache, and Settings("").cachePath names the same file for any of them.
  RemoteConfigSettings Settings(const std::string& endpoint) const {
    RemoteConfigSettings s;
    s.endpoint = endpoint;
    s.cachePath = DesktopRemoteConfig::CachePathBeside(Path("prefs.db"));
    s.bundledPath = Path("remote-config.json");
    // Bounds the case where the server never answers, which would otherwise hold up the test.
    s.totalTimeoutSeconds = 0.5;
    // Small enough to pass cheaply: the TooLarge body is 7 + 5000 + 2 = 5009 bytes, over the 4096
    // allowed.
    s.maxBytes = 4096;
    return s;
  }
  std::unique_ptr<DesktopRemoteConfig> Make(const std::string& endpoint,
                                            Reachability reach = Reachability::ViaLocalNetwork) {
    auto service = std::make_unique<DesktopRemoteConfig>(Settings(endpoint), reach, http, queue);
    // The handler captures the fixture. Services are locals of the test body, so they are gone
    // before the events vector is.
    service->AddFetchCompleted([this](const ConfigResponse& r) { events.push_back(r); });
    return service;
  }
  // Fetches and drains until the fetch's event has come.
  void FetchAndWait(DesktopRemoteConfig& service) {
    // Waits for growth and not for a fixed count, so it also works when earlier events are still
    // in the vector.
    const size_t before = events.size();
    service.FetchConfigs(Json::object(), Json::object());
    ASSERT_TRUE(DrainUntil(queue, [&] { return events.size() > before; }));
  }
  void DrainAll() {
    queue.Drain([](const std::function<void()>& job) { job(); });
  }

  TempDataDir dir;
  LocalHttpServer server;
  MainThreadQueue queue;
  // Must stay below queue, which it is constructed with. Members are destroyed in reverse order,
  // so the client also ends before the queue does.
  HttpClient http{queue};
  std::vector<ConfigResponse> events;
  // Puts the bundled file in place before any service is made; tests that need another one, or
  // none, replace or remove it first.
  void SetUp() override { dir.Write("remote-config.json", kBundled); }
};

struct FetchRoad {
  const char* name;
  LocalHttpServer::Route route;
  // Searched for inside the event's error, so it need only be part of the message.
  const char* errorFragment;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class RemoteConfigThreadFailures : public RemoteConfigThread, public ::testing::WithParamInterface<FetchRoad> {};

TEST_P(RemoteConfigThreadFailures, RaiseOneFailedEventAndServeTheBundledConfiguration) {
  server.Serve("/config", GetParam().route);
  auto service = Make(server.Url("/config"));
  FetchAndWait(*service);
  // Runs whatever is still queued, so that a second event for the same fetch would show up in the
  // count below.
  DrainAll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].status, ConfigRequestStatus::Failed);
  EXPECT_EQ(events[0].origin, ConfigOrigin::Default);
  EXPECT_NE(events[0].error.find(GetParam().errorFragment), std::string::npos) << events[0].error;
  EXPECT_EQ(service->appConfig(), Json::parse(kBundled));
  // A failed fetch must not create a cache, or the next launch would report its configuration as
  // cached.
  EXPECT_FALSE(std::filesystem::exists(Settings("").cachePath));
}

// Failures come at different stages. ErrorPage is refused for its status, Hangs by the total
// timeout, and SendsForEver and TooLarge by the byte limit. NotJson and NotAnObject arrive with
// status 200 and fail on content: an array is valid JSON, but the top level has to be an object.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteConfigThreadFailures,
    ::testing::Values(FetchRoad{"ErrorPage", {Act::Answer, 500, "<html>Internal Server Error</html>"}, "HTTP status 500"},
                      FetchRoad{"Hangs", {Act::Hang, 0, ""}, "timed out"},
                      FetchRoad{"Resets", {Act::Reset, 0, ""}, ""},
                      FetchRoad{"SendsForEver", {Act::Endless, 0, ""}, "body exceeds"},
                      FetchRoad{"NotJson", {Act::Answer, 200, "needMenuAd=yes"}, "not JSON"},
                      FetchRoad{"NotAnObject", {Act::Answer, 200, R"([{"needMenuAd": "yes"}])"}, "found array"},
                      FetchRoad{"EmptyBody", {Act::Answer, 200, ""}, "not JSON"},
                      FetchRoad{"TooLarge", {Act::Answer, 200, "{\"a\": \"" + std::string(5000, 'x') + "\"}"},
                                "body exceeds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigThread, AnObjectFetchedIsServedAndKeptForTheNextLaunch) {
  server.Serve("/config", {Act::Answer, 200, R"({"needMenuAd": "yes", "AddDelay_lc": 2.5})"});
  auto service = Make(server.Url("/config"));
  FetchAndWait(*service);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].status, ConfigRequestStatus::Success);
  EXPECT_EQ(events[0].origin, ConfigOrigin::Remote);
  EXPECT_EQ(events[0].error, "");
  const Json fetched = Json::parse(R"({"needMenuAd": "yes", "AddDelay_lc": 2.5})");
  EXPECT_EQ(service->appConfig(), fetched);
  // The cache's temporary must not outlive a successful save.
  EXPECT_FALSE(std::filesystem::exists(Settings("").cachePath + ".tmp"));

  // The next launch, offline and with no endpoint, starts from what was kept.
  events.clear();
  // Ends the first launch, so the next service can know the fetched values only from the file on
  // disk.
  service.reset();
  auto next = Make("", Reachability::NotReachable);
  // The bundled file is still there, so this also shows that the cache takes precedence over it.
  EXPECT_EQ(next->origin(), ConfigOrigin::Cached);
  EXPECT_EQ(next->appConfig(), fetched);
  FetchAndWait(*next);
  EXPECT_EQ(events[0].status, ConfigRequestStatus::Failed);
  // A failed fetch reports where the configuration in use came from, and here that is still the
  // cache.
  EXPECT_EQ(events[0].origin, ConfigOrigin::Cached);
  EXPECT_EQ(next->appConfig(), fetched);
}

TEST_F(RemoteConfigThread, AFailedFetchAfterASuccessfulOneKeepsTheLastFetched) {
  server.Serve("/good", {Act::Answer, 200, R"({"showads": "yes"})"});
  server.Serve("/bad", {Act::Answer, 503, "down"});
  auto service = Make(server.Url("/good"));
  FetchAndWait(*service);
  // Shares the first service's cache path, so it starts from {"showads": "yes"} before making any
  // request of its own.
  auto other = std::make_unique<DesktopRemoteConfig>(Settings(server.Url("/bad")), Reachability::ViaCarrier, http, queue);
  other->AddFetchCompleted([this](const ConfigResponse& r) { events.push_back(r); });
  EXPECT_EQ(other->origin(), ConfigOrigin::Cached);
  FetchAndWait(*other);
  // The vector now holds both services' events; the last one belongs to the failed fetch.
  EXPECT_EQ(events.back().status, ConfigRequestStatus::Failed);
  EXPECT_EQ(other->appConfig(), Json::parse(R"({"showads": "yes"})"));
}

TEST_F(RemoteConfigThread, WithNoEndpointOrOfflineNoRequestIsMadeAndTheEventStillComesOnce) {
  server.Serve("/config", {Act::Answer, 200, R"({"a": "b"})"});
  for (const std::string& endpoint : {std::string(), server.Url("/config")}) {
    events.clear();
    // Each round leaves one obstacle alone: first no endpoint with the network up, then a working
    // endpoint with the device offline. Either must be enough to prevent the request.
    auto service = Make(endpoint, endpoint.empty() ? Reachability::ViaLocalNetwork : Reachability::NotReachable);
    service->FetchConfigs(Json::object(), Json::object());
    EXPECT_TRUE(events.empty()) << "the event comes later, on the main thread, not inside the call";
    DrainAll();
    // A second drain catches an event that the first one's jobs might have queued again.
    DrainAll();
    ASSERT_EQ(events.size(), 1u) << endpoint;
    EXPECT_EQ(events[0].status, ConfigRequestStatus::Failed);
    EXPECT_EQ(service->appConfig(), Json::parse(kBundled));
  }
  // The route was served all along, so zero hits means that no request was sent, not that one went
  // unanswered.
  EXPECT_EQ(server.Hits("/config"), 0);
}

TEST_F(RemoteConfigThread, TheInternetCheckFollowsTheDeviceReachability) {
  EXPECT_FALSE(Make("", Reachability::NotReachable)->CheckForInternetConnection());
  EXPECT_TRUE(Make("", Reachability::ViaCarrier)->CheckForInternetConnection());
  EXPECT_TRUE(Make("", Reachability::ViaLocalNetwork)->CheckForInternetConnection());
}

struct StartCase {
  const char* name;
  const char* cache;    // nullptr: no cache file
  const char* bundled;  // nullptr: no bundled file
  const char* served;
  ConfigOrigin origin;
};

class RemoteConfigStart : public RemoteConfigThread, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RemoteConfigStart, ServesTheKeptElseTheBundledElseAnEmptyObject) {
  const auto& c = GetParam();
  // SetUp has already written a bundled file; without this, a nullptr in the case would not mean
  // that there is none.
  std::filesystem::remove(Path("remote-config.json"));
  if (c.cache) dir.Write("prefs.db.remote-config.json", c.cache);
  if (c.bundled) dir.Write("remote-config.json", c.bundled);
  auto service = Make("");
  EXPECT_EQ(service->appConfig(), Json::parse(c.served));
  EXPECT_EQ(service->origin(), c.origin);
}

// An unusable file falls through to the next source. TornCache holds the cut-off text {"k": so
// {"b": 1} is served and the origin is Default, just as if there were no cache. BundledNotAnObject
// has nothing left to fall back on and gives {}, also with origin Default.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteConfigStart,
    ::testing::Values(StartCase{"Kept", R"({"k": 1})", R"({"b": 1})", R"({"k": 1})", ConfigOrigin::Cached},
                      StartCase{"TornCache", R"({"k": )", R"({"b": 1})", R"({"b": 1})", ConfigOrigin::Default},
                      StartCase{"CacheNotAnObject", "[]", R"({"b": 1})", R"({"b": 1})", ConfigOrigin::Default},
                      StartCase{"BundledOnly", nullptr, R"({"b": 1})", R"({"b": 1})", ConfigOrigin::Default},
                      StartCase{"BundledNotAnObject", nullptr, "\"yes\"", "{}", ConfigOrigin::Default},
                      StartCase{"Nothing", nullptr, nullptr, "{}", ConfigOrigin::Default}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigThread, AnEndpointThatIsAFilePathIsRead) {
  // The space in the name shows that the endpoint is used as a plain path and needs no URL
  // escaping.
  dir.Write("my config.json", R"({"from": "file"})");
  auto service = Make(Path("my config.json"));
  FetchAndWait(*service);
  EXPECT_EQ(events[0].status, ConfigRequestStatus::Success) << events[0].error;
  EXPECT_EQ(service->appConfig(), Json::parse(R"({"from": "file"})"));
}

TEST_F(RemoteConfigThread, EveryFetchRaisesItsOwnEventOnlyToHandlersStillSubscribed) {
  server.Serve("/config", {Act::Answer, 200, "{}"});
  auto service = Make(server.Url("/config"));
  int removedCalls = 0;
  const int id = service->AddFetchCompleted([&](const ConfigResponse&) { ++removedCalls; });
  // The id returned by the subscription is what removes it. The fixture's own handler stays, so
  // events are still recorded.
  service->RemoveFetchCompleted(id);
  service->FetchConfigs(Json::object(), Json::object());
  // Started while the first is still outstanding: the two are not merged, and each raises an
  // event.
  service->FetchConfigs(Json::object(), Json::object());
  ASSERT_TRUE(DrainUntil(queue, [&] { return events.size() == 2; }));
  DrainAll();
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(removedCalls, 0);
}

TEST_F(RemoteConfigThread, ACompletionAfterTheServiceIsGoneIsDropped) {
  server.Serve("/config", {Act::Answer, 200, "{}"});
  auto service = Make(server.Url("/config"));
  service->FetchConfigs(Json::object(), Json::object());
  service->FetchConfigs(Json::object(), Json::object());
  service.reset();
  // One worker serves requests in order: once a later one completes, both fetches have been handed on.
  Async<HttpResponse> later = http.Get({server.Url("/config")});
  ASSERT_TRUE(DrainUntil(queue, [&] { return later.done(); }));
  // Two dropped fetches plus the later request. The count shows that the fetches did reach the
  // server, so the empty event list is not due to requests never made.
  EXPECT_EQ(server.Hits("/config"), 3);
  EXPECT_TRUE(events.empty());
}

TEST(AtomicFile, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempDataDir dir;
  const std::string path = dir.path() + "/kept.json";
  // The return value is the error text, so a failure is told without an exception.
  EXPECT_EQ(WriteFileAtomically(path, "first"), "");
  EXPECT_EQ(WriteFileAtomically(path, "second"), "");
  EXPECT_EQ(ReadFileBounded(path, 100), "second");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(AtomicFile, AFailedWriteReportsWhyAndLeavesTheOldFile) {
  TempDataDir dir;
  const std::string missing = dir.path() + "/no/such/folder/kept.json";
  EXPECT_NE(WriteFileAtomically(missing, "x"), "");
  // A folder in the way of the rename: the old contents stay, the temporary goes.
  const std::string blocked = dir.path() + "/blocked";
  // The inner folder makes the target a non-empty directory, which a rename cannot replace with a
  // file. The write therefore gets as far as its temporary and fails at the last step.
  std::filesystem::create_directories(blocked + "/inside");
  EXPECT_NE(WriteFileAtomically(blocked, "x"), "");
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
  EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));
}

TEST(AtomicFile, ReadingStopsPastTheBound) {
  TempDataDir dir;
  dir.Write("big", std::string(200000, 'x'));
  std::string error;
  EXPECT_EQ(ReadFileBounded(dir.path() + "/big", 100000, &error), std::nullopt);
  EXPECT_NE(error.find("larger than 100000"), std::string::npos);
  // The bound is inclusive: 200000 bytes pass a limit of 200000, while the limit of 100000 above
  // yields no content at all, not a cut-off piece.
  EXPECT_EQ(ReadFileBounded(dir.path() + "/big", 200000)->size(), 200000u);
  EXPECT_EQ(ReadFileBounded(dir.path() + "/absent", 10), std::nullopt);
}

}  // namespace
}  // namespace sp::test
