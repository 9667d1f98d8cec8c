/*
 * Keeps one JSON configuration and replaces it when a fetch succeeds. Construction fills it from
 * the cache or the bundled file. FetchConfigs then either posts a refusal or sends a request, and
 * both ways end in Raise, which hands the outcome to the handlers. What the callbacks need lives
 * in the shared State.
 */
#include "platform/cloud/DesktopRemoteConfig.h"

#include <optional>

#include "platform/cloud/AtomicFile.h"
#include "platform/json/JsonParse.h"

namespace sp {
namespace {

// The JSON object of `text`, or why there is none.
std::optional<Json> ParseConfig(const std::string& text, size_t maxBytes, std::string& error) {
  JsonParseResult parsed = ParseJson(text, {.maxBytes = maxBytes});
  // Assigned on success too, which clears any message left from an earlier attempt.
  error = parsed.error;
  if (error.empty() && !parsed.value.is_object())
    error = std::string("expected a JSON object, found ") + parsed.value.type_name();
  if (!error.empty()) return std::nullopt;
  return std::move(parsed.value);
}

// Parse errors get the path put in front here; those from ReadFileBounded name it already.
std::optional<Json> ReadConfigFile(const std::string& path, size_t maxBytes, std::string& error) {
  auto text = ReadFileBounded(path, maxBytes, &error);
  if (!text) return std::nullopt;
  auto config = ParseConfig(*text, maxBytes, error);
  if (!config) error = path + ": " + error;
  return config;
}

void AddNote(std::string& notes, const std::string& note) { notes += (notes.empty() ? "" : "; ") + note; }

// The origin passed in is that of the configuration still being served, since a failed fetch does
// not change it.
ConfigResponse Failed(ConfigOrigin origin, std::string error, std::string body = {}) {
  return {origin, ConfigRequestStatus::Failed, std::move(body), std::move(error)};
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings, Reachability reachability, HttpClient& http,
                                         MainThreadQueue& mainThread)
    : reachability_(reachability), http_(http), mainThread_(mainThread), state_(std::make_shared<State>()) {
  state_->settings = std::move(settings);
  LoadKept(*state_);
}

void DesktopRemoteConfig::LoadKept(State& state) {
  const auto& s = state.settings;
  std::string error;
  // An empty path skips this step without a note. A file that is missing, too large or not a JSON
  // object leaves a note, and the bundled file is tried next.
  if (!s.cachePath.empty()) {
    if (auto kept = ReadConfigFile(s.cachePath, s.maxBytes, error)) {
      state.config = std::move(*kept);
      state.origin = ConfigOrigin::Cached;
      return;
    }
    AddNote(state.startNotes, error);
  }
  if (!s.bundledPath.empty()) {
    if (auto bundled = ReadConfigFile(s.bundledPath, s.maxBytes, error)) {
      // The origin stays Default, which therefore covers both the bundled configuration and the
      // empty object.
      state.config = std::move(*bundled);
      return;
    }
    AddNote(state.startNotes, error);
  }
}

int DesktopRemoteConfig::AddFetchCompleted(FetchCompletedHandler handler) {
  // Ids count up and are not reused within a service, so an old id cannot remove a newer handler.
  const int id = state_->nextHandlerId++;
  state_->handlers.emplace_back(id, std::move(handler));
  return id;
}

void DesktopRemoteConfig::RemoveFetchCompleted(int id) {
  std::erase_if(state_->handlers, [id](const auto& h) { return h.first == id; });
}

void DesktopRemoteConfig::FetchConfigs(const Json&, const Json&) {
  // The endpoint answers a plain GET with the configuration; the attribute records carry nothing
  // the desktop service targets by, so they are not sent.
  const auto& s = state_->settings;
  std::string refusal;
  if (s.endpoint.empty()) refusal = "no endpoint configured";
  else if (!CheckForInternetConnection()) refusal = "the device is offline";
  if (!refusal.empty()) {
    // Posted rather than raised here, so that handlers do not run inside the caller's
    // FetchConfigs.
    mainThread_.Post([state = std::weak_ptr(state_), refusal] {
      if (auto live = state.lock()) Raise(*live, Failed(live->origin, refusal));
    });
    return;
  }
  // An endpoint without "://", such as "data/config.json", is taken as a file path and turned into
  // a file URL.
  const bool isUrl = s.endpoint.find("://") != std::string::npos;
  HttpRequest request{isUrl ? s.endpoint : FileUrl(s.endpoint), s.connectTimeoutSeconds, s.totalTimeoutSeconds,
                      s.maxBytes, /*allowFile=*/true};
  http_.Send(std::move(request), [state = std::weak_ptr(state_)](HttpResponse response) {
    if (auto live = state.lock()) Complete(*live, response);
  });
}

void DesktopRemoteConfig::Complete(State& state, const HttpResponse& response) {
  if (response.networkError) return Raise(state, Failed(state.origin, response.error));
  if (response.status < 200 || response.status > 299)
    return Raise(state, Failed(state.origin, "HTTP status " + std::to_string(response.status), response.body));
  std::string error;
  auto config = ParseConfig(response.body, state.settings.maxBytes, error);
  if (!config) return Raise(state, Failed(state.origin, error, response.body));
  // The new configuration is in place before Raise, so a handler that reads appConfig() sees it.
  state.config = std::move(*config);
  state.origin = ConfigOrigin::Remote;
  // A failed cache write does not undo the fetch: the status stays Success and the error field
  // carries the message.
  ConfigResponse done{ConfigOrigin::Remote, ConfigRequestStatus::Success, response.body, ""};
  if (!state.settings.cachePath.empty())
    done.error = WriteFileAtomically(state.settings.cachePath, JsonText(state.config));
  Raise(state, done);
}

void DesktopRemoteConfig::Raise(State& state, const ConfigResponse& response) {
  // A copy: a handler may add or remove handlers while the event runs.
  const auto handlers = state.handlers;
  // Because of the copy, a handler removed during the event may still be called this once, and one
  // added during it waits for the next.
  for (const auto& [id, handler] : handlers)
    if (handler) handler(response);
}

}  // namespace sp
