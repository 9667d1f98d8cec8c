#pragma once
#include "platform/engine/Engine.h"

namespace sp::test {

// What a launch through the loading scene leaves for the scenes after it: the ad-mediation
// controller on an object kept across loads. Call before loading the scene under test; the
// registry must hold the ads types.
void KeepAdMediation(Engine& engine);

}  // namespace sp::test
