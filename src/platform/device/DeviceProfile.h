#pragma once
#include <string>
#include <vector>

#include "platform/device/SandboxSettings.h"

namespace sp {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// The phone the game believes it runs on: loaded from a JSON profile, the same for every run that
// names the same file.
struct DeviceProfile {
  std::string platform = "android";
  std::string language = "English";
  char decimalSeparator = '.';
  char groupSeparator = ',';
  Reachability reachability = Reachability::ViaLocalNetwork;
  std::vector<std::string> installedPackages;
  std::string packageIdentifier = "com.storypick.game";
  // The sandbox ad networks ("ads") and the default answer to a native dialog ("dialogAnswer").
  AdSandboxSettings ads;
  std::optional<DialogAnswer> dialogAnswer = DialogAnswer::No;

  // Throws std::runtime_error("<file>: <json-path>: <message>") on a bad profile.
  static DeviceProfile Load(const std::string& path);
  static DeviceProfile FromJsonText(const std::string& text, const std::string& file);
};

}  // namespace sp
