#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/device/SandboxSettings.h"

namespace sp {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
const char* ReachabilityName(Reachability reachability);
inline bool IsReachable(Reachability reachability) { return reachability != Reachability::NotReachable; }

// The phone the game believes it runs on: loaded from a JSON profile, the same for every run that
// names the same file.
struct DeviceProfile {
  std::string platform = "android";
  std::string language = "English";
  char decimalSeparator = '.';
  char groupSeparator = ',';
  Reachability reachability = Reachability::ViaLocalNetwork;
  std::vector<std::string> installedPackages;  // the apps that can be launched
  // When set, the package manager's launch-intent query throws a Java exception with this message
  // ("java.lang.SecurityException: ..."), as a locked-down phone does.
  std::string packageQueryError;
  std::string packageIdentifier = "com.storypick.game";
  // The sandbox ad networks ("ads") and the default answer to a native dialog ("dialogAnswer").
  AdSandboxSettings ads;
  std::optional<DialogAnswer> dialogAnswer = DialogAnswer::No;
  // Whether the profile named "dialogAnswer": where it does not, the console asks the player.
  bool dialogAnswerGiven = false;

  // A profile is a few lines; anything past this is not one.
  static constexpr size_t kMaxProfileBytes = 64 * 1024;

  // Throws std::runtime_error("<file>: <json-path>: <message>") on a bad profile or one that
  // cannot be read.
  static DeviceProfile Load(const std::string& path);
  static DeviceProfile FromJsonText(const std::string& text, const std::string& file);
};

}  // namespace sp
