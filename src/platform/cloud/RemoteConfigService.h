#pragma once
#include <functional>
#include <string>

#include "platform/engine/Json.h"

namespace sp {

// Where the configuration that a fetch leaves in the service came from.
enum class ConfigOrigin { Default, Cached, Remote };
enum class ConfigRequestStatus { Success, Failed };

// What a completed fetch reports; the configuration itself is read from the service.
struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::Failed;
  std::string body;   // the body received, when one was
  std::string error;  // why the fetch failed, or what went wrong besides (the cache not written)
};

using FetchCompletedHandler = std::function<void(const ConfigResponse&)>;

// The remote-configuration service.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual bool CheckForInternetConnection() const = 0;
  // Raised on the main thread once for each fetch, whatever its outcome. Returns an id for
  // RemoveFetchCompleted, so a handler whose owner goes can leave.
  virtual int AddFetchCompleted(FetchCompletedHandler handler) = 0;
  virtual void RemoveFetchCompleted(int id) = 0;
  // The attribute records are JSON objects (the game sends empty ones).
  virtual void FetchConfigs(const Json& userAttributes, const Json& appAttributes) = 0;
  // The current configuration: always a JSON object, empty when the service holds none.
  virtual const Json& appConfig() const = 0;
};

}  // namespace sp
