#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Registers the component types of level play.
void RegisterLevelTypes(TypeRegistry& registry);
}  // namespace sp
