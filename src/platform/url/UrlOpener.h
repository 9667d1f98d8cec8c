#pragma once
#include <string>
#include <string_view>

#include "platform/device/DeviceProfile.h"

namespace sp {

class Engine;

// Opens an address for the player. The desktop stand-in runs nothing (no shell, no browser): it
// records the address in the trace as "url open <address>", which the console prints.
void OpenURL(Engine& engine, const std::string& address);

// The app store's web page of an app, as the app's settings give it: this prefix followed
// directly by the package identifier.
inline constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";

// The store page of the app on this device: `prefix` + the device profile's package identifier.
std::string StorePageAddress(const DeviceProfile& device, std::string_view prefix = kStorePagePrefix);

}  // namespace sp
