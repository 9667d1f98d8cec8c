#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Registers the component types of the ad mediation.
void RegisterAdsTypes(TypeRegistry& registry);
}  // namespace sp
