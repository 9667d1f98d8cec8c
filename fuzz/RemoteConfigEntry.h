#pragma once
#include <string_view>

namespace sp::fuzz {

// Launches the game headless from a fresh store with `text` as the body that the remote
// configuration's fetch receives, once in a device culture with a decimal point and once with a
// decimal comma: the service takes it or keeps the bundled configuration, the loading scene's
// handler fills the ad settings from it and moves on to "Home", and the ads start and take one
// turn of each kind (a won and a failed level, a rewarded video, the banners). The launch must
// reach "Home" whenever the menu ad is not switched on; anything that escapes, or a crash, is a
// fault.
void LaunchWithRemoteConfig(std::string_view text);

}  // namespace sp::fuzz
