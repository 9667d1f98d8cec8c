#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Registers the engine's own component types (UI, audio, timeline) for data and by-name calls.
void RegisterPlatformTypes(TypeRegistry& registry);
}  // namespace sp
