#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ads/AdSettings.h"
#include "platform/device/Culture.h"

namespace sp {

// How a key's value text is read into its setting.
enum class KeyRead {
  Text,      // stored as read, empty text included
  Integer,   // a signed 32-bit decimal integer in the device culture
  Float,     // a single-precision number in the device culture
  Cooldown,  // a float into the controller's remaining cooldown, then into MAddDelay
};

// One key of the remote configuration or of a settings document and the ad setting it writes.
struct SettingKey {
  const char* key;
  KeyRead read;
  AdSettings::Text AdSettings::*text = nullptr;
  int32_t AdSettings::*integer = nullptr;
  float AdSettings::*number = nullptr;
};

// The remote configuration's 18 keys, the per-game document's 23 and the common document's 4, each
// in the order in which a name is tested against them.
std::span<const SettingKey> RemoteConfigKeys();
std::span<const SettingKey> GameDocumentKeys();
std::span<const SettingKey> CommonDocumentKeys();

// The key of the table named `name` (compared exactly); null when there is none.
const SettingKey* FindSettingKey(std::span<const SettingKey> keys, std::string_view name);

enum class KeyOutcome {
  Unknown,    // no key of the table has this name (names are compared exactly)
  Applied,    // the setting now holds the value
  NotANumber  // a number key whose text does not parse: nothing changed
};

// Writes the setting of the key `name` from `text`. The cooldown key hands its value to
// `remainingCooldown` first, then writes MAddDelay.
KeyOutcome ApplySettingKey(std::span<const SettingKey> keys, std::string_view name, const std::string& text,
                           const Culture& culture, AdSettings& settings,
                           const std::function<void(float)>& remainingCooldown);

}  // namespace sp
